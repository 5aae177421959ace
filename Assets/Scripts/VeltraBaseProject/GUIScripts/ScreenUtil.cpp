/*
 * Stateless helpers for the game's screens. Those for sound, banner, score and translation look up
 * the shared object on each call and do without it when it is absent, while the two key checks
 * read this frame's input.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"

#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Leaderboard/Leaderboard.h"
#include "Assets/Scripts/AView/Review/RunEvents.h"
#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "Assets/Scripts/UUtility/Extend_Billbo/S_BillboScript.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

void ScreenUtil::playMenuButtonSound() {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayMenuButtonSound();
    }
}

void ScreenUtil::showBanner(bool pIsShown) {
    using Assets::Scripts::UUtility::Extend_Billbo::S_BillboScript;
    if (S_BillboScript* banner = S_BillboScript::getInstance()) {
        pIsShown ? banner->showBanner() : banner->hideBanner();
    }
}

void ScreenUtil::reportScore() {
    Leaderboard* board = Leaderboard::instance.get();
    const ScoreHandler* score = ScoreHandler::instance.get();
    if (board != nullptr && score != nullptr) {
        board->reportScore(score->score);
    }
    // Raised even when no score could be reported, so listeners learn of the end of the run on
    // each call.
    Assets::Scripts::AView::Review::RunEvents::runEnded.invoke();
}

void ScreenUtil::selectButton(const engine::SceneNode& pScreen, std::string_view pPath) {
    const engine::SceneNode* node = pScreen.findChild(pPath);
    // A path that leads nowhere and a node without a button end alike: the current selection
    // stays.
    if (auto* button = node != nullptr ? node->getComponent<engine::Button>() : nullptr) {
        button->select();
    }
}

bool ScreenUtil::isBackPressed() {
    return engine::Input::getButtonDown("Cancel");
}

bool ScreenUtil::isPausePressed() {
    // "Cancel" is not tested here, which is why the pause screen asks isBackPressed as well.
    return engine::Input::getButtonDown("Menu") || engine::Input::getKeyDown(engine::KeyCode::P);
}

std::string ScreenUtil::translated(std::string_view pText) {
    const Assets::Scripts::AView::S_LanguageScript* texts =
        Assets::Scripts::AView::S_LanguageScript::getInstance();
    // Without the language script the authored text comes back unchanged.
    return texts != nullptr ? texts->getTransferString(pText) : std::string(pText);
}
