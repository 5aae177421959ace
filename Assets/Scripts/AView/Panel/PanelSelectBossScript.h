#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::AView::Panel {

// The boss selection of the main menu: one button per stage, "Button1" to "Button8" (each with a
// child "Text") under "GroupBack" / "ImageBlack". On its first frame the buttons of the stages not
// yet cleared (above the stored ClearBigLevel) stop responding and their texts turn grey; pressing
// a working one starts a boss fight against that stage's boss. The return button, or Escape,
// hides the panel and gives the keyboard back to the control that opened it.
class PanelSelectBossScript : public engine::Behaviour {
    ENGINE_CLONEABLE(PanelSelectBossScript)
public:
    static constexpr int kButtons = 8;

    PanelSelectBossScript() = default;
    // The copy finds its own parts.
    PanelSelectBossScript(const PanelSelectBossScript& other) : engine::Behaviour(other) {}

    // The child "GroupBack": shown and hidden as the panel.
    engine::Ref<engine::SceneNode> mGroupBack;
    // "ImageBlack" of "GroupBack": holds the eight buttons.
    engine::Ref<engine::SceneNode> mGameImageBlack;

    // Shows the panel; the button of the highest stage cleared takes the keyboard.
    void show();
    void hide();
    void onClickButton_Return();
    // The boss fight of the stage of the selected control's name "Button1" to "Button8"; any other
    // name, or no selection, does nothing but the button sound.
    void onClickButton_GenericByName();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    // The buttons above mClearBigLevel stop responding, grey and locked.
    void lockStagesToClear();

    // The highest stage cleared, read on the first frame (0 before it).
    std::int32_t mClearBigLevel = 0;
    // The control selected when the panel was shown.
    engine::Ref<engine::SceneNode> mSelectedBefore;
};

}  // namespace Assets::Scripts::AView::Panel
