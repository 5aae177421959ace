#pragma once

#include <string_view>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Sprite;
class Text;
}  // namespace engine

// The tutorial over a run: it freezes the game while it is open and records under
// "TUTORIALSHOWN" that it has been seen, so that it comes by itself on the first run only. Its
// close button goes on at normal speed, its home button reloads the scene, and its sound switch
// turns the master volume off and on (not stored, apart from the menu's sound option). Escape
// closes it too.
//
// Named children: "Panel/ButtonClose" (selected when the screen comes on).
class TutorialGUI : public engine::Behaviour {
    ENGINE_CLONEABLE(TutorialGUI)
public:
    TutorialGUI() = default;
    TutorialGUI(const TutorialGUI& other) = default;
    void remapReferences(const engine::CloneMap& map) override;

    std::string tutorialShownPlayerPrefsString = "TUTORIALSHOWN";
    // Set up in the scene.
    engine::Ref<engine::Button> soundButton;
    std::shared_ptr<engine::Sprite> soundEnabledImage;
    std::shared_ptr<engine::Sprite> soundDisabledImage;
    // The steering tip, which names what steers on the device the player used last.
    engine::Ref<engine::Text> steeringTip;

    // The steering tip's authored texts: for a finger or the mouse, the keyboard, a controller.
    static constexpr std::string_view kSteerByTouch = "拖動方向盤或按住左右鈕轉彎";
    static constexpr std::string_view kSteerByKeys = "按住左右方向鍵轉彎";
    static constexpr std::string_view kSteerByPad = "用左搖桿或扳機轉彎";

    // Stores 1 under the key, freezes time and shows the screen.
    void Activate();
    // Time at normal speed (whatever it was before) and the screen off.
    void Deactivate();
    void OnCloseButtonClick();
    void onHomeButtonClick();
    // The master volume between 0 and 1, the switch's picture with it.
    void OnSoundButtonClick();
    // The stored int under the key is not 0.
    bool tutorialShown() const;
    // Activate, unless the tutorial has been shown before.
    void ShowIfNeverAppeared();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void showSteeringTip();

    std::int64_t mOpenedFrame = -1;
};
