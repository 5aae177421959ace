#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::UUtility::Panel {

// A question panel with a yes and a no button. Its parts are found on creation by child name:
// "GroupBack" / "ImageFrame" / "TextTitle", "TextHint", "ButtonYes", "ButtonNo" (each button with a
// child "Text"; the titles and button texts carry Text controls). It is shown and hidden through
// "GroupBack" alone; its own object stays active. onClickYes / onClickNo are bound to the buttons.
class PanelYesNoScript : public engine::Behaviour {
    ENGINE_CLONEABLE(PanelYesNoScript)
public:
    PanelYesNoScript() = default;
    // The copy finds its own parts on creation and starts without actions.
    PanelYesNoScript(const PanelYesNoScript& other) : Behaviour(other) {}

    // Sets the button texts, the title and the hint, keeps both actions and shows the panel.
    void show(std::string pTitle, std::string pContext, std::string pYesText, std::string pNoText,
              std::function<void()> pActionYes, std::function<void()> pActionNo);
    // The same with the button texts "是" and "否".
    void show(std::string pTitle, std::string pContext, std::function<void()> pActionYes,
              std::function<void()> pActionNo);
    void hide();
    // Hide first, then run the kept action (if any): an action may show the panel again.
    void onClickYes();
    void onClickNo();

    engine::Ref<engine::SceneNode> mGameGroupBack;
    engine::Ref<engine::SceneNode> mGameImageFrame;
    engine::Ref<engine::SceneNode> mGameTextTitle;
    engine::Ref<engine::SceneNode> mGameTextHint;
    engine::Ref<engine::SceneNode> mGameButtonYes;
    engine::Ref<engine::SceneNode> mGameButtonNo;
    std::function<void()> mActionYes;
    std::function<void()> mActionNo;

protected:
    void onCreate() override;
};

}  // namespace Assets::Scripts::UUtility::Panel
