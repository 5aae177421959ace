#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
class Toggle;
}  // namespace engine

namespace Assets::Scripts::AView::Data {
class SingletonData;
}

namespace Assets::Scripts::AView::Panel {

// The language list: four toggles "Toggle1" to "Toggle4" (under "GroupBack" / "ImageBlack" /
// "ToggleGroup") and buttons "Button1" to "Button4", number n standing for the language of that
// value (1 English, 2 Traditional Chinese, 3 Simplified Chinese, 4 Japanese). Choosing one stores
// it at once; the return button (or Escape) goes back to the menu by reloading the scene.
class PanelSelectLanguageScript : public engine::Behaviour {
    ENGINE_CLONEABLE(PanelSelectLanguageScript)
public:
    PanelSelectLanguageScript() = default;
    // The copy finds its own parts.
    PanelSelectLanguageScript(const PanelSelectLanguageScript& other) : engine::Behaviour(other) {}

    // The child "GroupBack": shown and hidden as the panel.
    engine::Ref<engine::SceneNode> mGroupBack;
    // "ImageBlack" of "GroupBack".
    engine::Ref<engine::SceneNode> mGameImageBlack;
    // Taken on the first frame.
    std::shared_ptr<Data::SingletonData> mSingletonData;

    void show();
    void hide();
    // Switches on the toggle of the stored language ("Toggle1" for a value outside 1 to 4).
    void loadToggleFromData();
    void onToggleValueChanged(engine::Toggle* pToggle);
    // The language of the selected control's name "Button1" to "Button4"; any other name, or no
    // selection, changes nothing.
    void onClickButton_GenericByName();
    void onClickButton_Return();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void chooseLanguage(int pNumber);
};

}  // namespace Assets::Scripts::AView::Panel
