/*
 * Hands its own node to the language singleton once at start; without that singleton the texts
 * stay as authored.
 */
#include "Assets/Scripts/AView/GUI/AutoLanguageScript.h"

#include "Assets/Scripts/AView/S_LanguageScript.h"

namespace Assets::Scripts::AView::GUI {

void AutoLanguageScript::onStart() {
    if (S_LanguageScript* language = S_LanguageScript::getInstance()) {
        language->replaceAllText_UnderSceneNode(&node());
    }
}

}  // namespace Assets::Scripts::AView::GUI
