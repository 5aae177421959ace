#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GameOverGUI.h"

#include <string>

#include "Assets/Leaderboard/Leaderboard.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/VeltraBaseProject/ShareManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

void show(const engine::Ref<engine::Text>& pText, std::int64_t pValue, std::int64_t& pShown) {
    engine::Text* text = pText.get();
    if (text != nullptr && pValue != pShown) {
        text->setText(std::to_string(pValue));
        pShown = pValue;
    }
}

}  // namespace

void GameOverGUI::remapReferences(const engine::CloneMap& map) {
    map.remap(scoreText);
    map.remap(highScoreText);
    map.remap(diamondText);
    map.remap(coinText);
    map.remap(GetCoinButton);
}

void GameOverGUI::OnPlayButtonClick() {
    engine::SceneManager::reloadActiveScene();
}

void GameOverGUI::OnBallShopClick() {
    ScreenUtil::playMenuButtonSound();
    Deactivate();
    if (GUIManager* screens = GUIManager::instance.get()) {
        screens->ShowShopGUI();
    }
}

void GameOverGUI::OnLeaderboardButtonClick() {
    ScreenUtil::playMenuButtonSound();
    if (Leaderboard* board = Leaderboard::instance.get()) {
        board->showLeaderboard();
    }
}

void GameOverGUI::OnShareButtonClick() {
    ScreenUtil::playMenuButtonSound();
    if (ShareManager* share = ShareManager::instance.get()) {
        share->share();
    }
}

void GameOverGUI::OnGetCoinButtonClick() {
    ScreenUtil::playMenuButtonSound();
    if (engine::Button* button = GetCoinButton.get()) {
        button->setInteractable(false);
    }
}

void GameOverGUI::Deactivate() {
    node().setActive(false);
}

void GameOverGUI::refreshTexts() {
    const ScoreHandler* score = ScoreHandler::instance.get();
    show(scoreText, score != nullptr ? score->score : 0, mShownScore);
    show(highScoreText, score != nullptr ? score->highScore : 0, mShownHighScore);
    show(diamondText, score != nullptr ? score->specialPoints : 0, mShownSpecialPoints);
}

void GameOverGUI::onEnable() {
    // The shop button waits for a shop screen to open.
    const GUIManager* screens = GUIManager::instance.get();
    if (engine::SceneNode* shop = node().findChild("ButtonShop")) {
        shop->setActive(screens != nullptr && screens->shopGUI);
    }
    mShownScore = mShownHighScore = mShownSpecialPoints = -1;
    refreshTexts();
    ScreenUtil::selectButton(node(), "Panel/ButtonPlay");
}

void GameOverGUI::onUpdate() {
    refreshTexts();
    const engine::SceneNode* rank = node().findChild("PanelRank");
    if (ScreenUtil::isBackPressed() && (rank == nullptr || !rank->activeSelf())) {
        OnPlayButtonClick();
    }
}
