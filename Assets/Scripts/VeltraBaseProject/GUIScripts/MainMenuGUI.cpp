#include "Assets/Scripts/VeltraBaseProject/GUIScripts/MainMenuGUI.h"

#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Scripts/AView/Data/LevelStageUtil.h"
#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/InGameGUI.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"

using Assets::Scripts::AView::Data::LevelStageUtil;
using Assets::Scripts::AView::Data::SingletonData;

namespace {

constexpr float kBossFightAccSeconds = 999.0f;
constexpr std::int32_t kBossFightSubLevel = 3;

// Starts a run in the state; the in-game display it shows, or null.
InGameGUI* startRun(GameState pGameState) {
    VeltraGameManager* manager = VeltraGameManager::instance.get();
    if (manager == nullptr) {
        engine::Debug::logError("MainMenuGUI: no game manager; the run does not start");
        return nullptr;
    }
    manager->StartGame(pGameState);
    InGameGUI* display = InGameGUI::instance.get();
    if (display == nullptr) {
        engine::Debug::logError("MainMenuGUI: no in-game display to set the stage on");
    }
    return display;
}

}  // namespace

void MainMenuGUI::onCreate() {
    instance = this;
    const bool isLoaded = SingletonData::isHasInstance();
    mSingletonData = SingletonData::getInstance();
    if (!isLoaded) {
        mSingletonData->loadAllPreference();
    }
}

void MainMenuGUI::OnPlayButtonClick() {
    subPlayGame(getContinueBigLevel());
}

void MainMenuGUI::OnReStartButtonClick() {
    subPlayGame(LevelStageUtil::kFirstStage);
}

void MainMenuGUI::subPlayGame(std::int32_t pBigLevel) {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayMenuButtonSound();
    }
    startGameAt(pBigLevel);
}

void MainMenuGUI::startGameAt(std::int32_t pBigLevel) {
    if (InGameGUI* display = startRun(GameState::game)) {
        display->mLevelData.setBigLevel(LevelStageUtil::clampStage(pBigLevel));
        display->reflashLevelString();
    }
    node().setActive(false);
}

void MainMenuGUI::jumpFightBoss(std::int32_t pBigLevel) {
    if (InGameGUI* display = startRun(GameState::bossmode)) {
        display->mLevelData.setLevelDetail(LevelStageUtil::clampStage(pBigLevel), kBossFightSubLevel,
                                           kBossFightAccSeconds);
        display->reflashLevelString();
    }
    node().setActive(false);
}

std::int32_t MainMenuGUI::getContinueBigLevel() const {
    const auto& data = mSingletonData ? mSingletonData : SingletonData::getInstance();
    return LevelStageUtil::clampStage(data->PPreferencesGameOptions->ContinueBigLevel);
}
