#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
class Text;
}  // namespace engine

namespace Assets::Scripts::UUtility::Panel {

// A message panel with one button. Its parts are found on creation by child name: "GroupBack" /
// "ImageFrame" / "TextTitle", "TextHint", "ButtonYesOnly" (with a child "Text"). It is shown and
// hidden through "GroupBack" alone; onClickYesOnly is bound to the button.
class PanelYesOnlyScript : public engine::Behaviour {
    ENGINE_CLONEABLE(PanelYesOnlyScript)
public:
    static constexpr int kDefaultTitleFontSize = 32;
    static constexpr int kDefaultContextFontSize = 28;

    PanelYesOnlyScript() = default;
    // The copy finds its own parts on creation and starts without an action.
    PanelYesOnlyScript(const PanelYesOnlyScript& other) : Behaviour(other) {}

    // Sets the font sizes of the title and the hint, the button text, the title and the hint, keeps
    // the action and shows the panel.
    void show(int pTitleFontSize, int pContextFontSize, std::string pTitle, std::string pContext,
              std::string pYesOnlyText, std::function<void()> pActionYesOnly);
    // Button text "了解".
    void show(int pTitleFontSize, int pContextFontSize, std::string pTitle, std::string pContext,
              std::function<void()> pActionYesOnly);
    // Font sizes 32 and 28, button text "了解".
    void show(std::string pTitle, std::string pContext, std::function<void()> pActionYesOnly);
    // Font sizes 32 and 28.
    void show(std::string pTitle, std::string pContext, std::string pYesOnlyText,
              std::function<void()> pActionYesOnly);
    void hide();
    // Hide first, then run the kept action (if any).
    void onClickYesOnly();

    engine::Ref<engine::SceneNode> mGameGroupBack;
    engine::Ref<engine::SceneNode> mGameImageFrame;
    engine::Ref<engine::SceneNode> mGameTextTitle;
    engine::Ref<engine::SceneNode> mGameTextHint;
    engine::Ref<engine::SceneNode> mGameButtonYesOnly;
    engine::Ref<engine::Text> mTextTitle;
    engine::Ref<engine::Text> mTextHint;
    std::function<void()> mActionYesOnly;

protected:
    void onCreate() override;
};

}  // namespace Assets::Scripts::UUtility::Panel
