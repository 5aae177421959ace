/*
 * Looks the language panel up by its child name on creation, so that the reference is ready when
 * onStart() shows it; without a panel the start does nothing. Leaving switches the node off before
 * the scene reload is requested.
 */
#include "Assets/Scripts/AView/GUI/LanguageGUI_Script.h"

#include "Assets/Scripts/AView/Panel/PanelSelectLanguageScript.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::AView::GUI {

void LanguageGUI_Script::onCreate() {
    mPanelSelectLanguageScript =
        UUtility::Util::UGetChildUtil::getChildComponent<Panel::PanelSelectLanguageScript>(
            &node(), "PanelSelectLanguage");
}

void LanguageGUI_Script::onStart() {
    if (Panel::PanelSelectLanguageScript* panel = mPanelSelectLanguageScript.get()) {
        panel->show();
    }
}

void LanguageGUI_Script::onReturnToMenu() {
    node().setActive(false);
    engine::SceneManager::reloadActiveScene();
}

}  // namespace Assets::Scripts::AView::GUI
