#include "Assets/Scenes/StandInScreens.h"

#include <string>

#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Scenes/RunStarter.h"
#include "Assets/Scripts/AView/Data/LevelStageUtil.h"
#include "Assets/Scripts/AView/Pref/PreferencesUser.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/MainMenuGUI.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace {

void clickSound() {
    if (SoundsManager* s = SoundsManager::instance.get()) {
        s->PlayMenuButtonSound();
    }
}

// The highest stage cleared in a normal run, 0 when none.
std::int32_t clearedStage() {
    return Assets::Scripts::AView::Data::SingletonData::getInstance()->PPreferencesUser->ClearBigLevel;
}

void setCaption(const engine::Button* pButton, const std::string& pCaption) {
    if (pButton == nullptr) {
        return;
    }
    if (auto* caption = pButton->getComponentInChildren<engine::Text>()) {
        caption->setText(pCaption);
    }
}

}  // namespace

void StandInMainMenuScript::onStart() {
    engine::Ref<StandInMainMenuScript> self(this);
    if (engine::Button* b = mButtonPlay.get()) {
        b->onClick().add([self] {
            if (StandInMainMenuScript* s = self.get()) {
                s->onClickButton_Play();
            }
        });
        b->select();
        const MainMenuGUI* menu = getComponent<MainMenuGUI>();
        const std::int32_t stage = menu != nullptr ? menu->getContinueBigLevel() : 1;
        setCaption(b, stage >= 2 ? "PLAY " + std::to_string(stage) + "-1" : "PLAY");
    }
    if (engine::Button* b = mButtonBoss.get()) {
        b->onClick().add([self] {
            if (StandInMainMenuScript* s = self.get()) {
                s->onClickButton_Boss();
            }
        });
        const std::int32_t cleared = clearedStage();
        b->node().setActive(cleared >= 1);
        setCaption(b, "BOSS FIGHT " +
                          std::to_string(Assets::Scripts::AView::Data::LevelStageUtil::clampStage(cleared)));
    }
}

void StandInMainMenuScript::onUpdate() {
    // A run started without the menu (the quick start, play again) leaves it hidden.
    const VeltraGameManager* manager = VeltraGameManager::instance.get();
    if (RunStarter::runRequested() || (manager != nullptr && manager->gameState != GameState::menu)) {
        node().setActive(false);
    }
}

void StandInMainMenuScript::onClickButton_Play() {
    MainMenuGUI* menu = getComponent<MainMenuGUI>();
    const VeltraGameManager* manager = VeltraGameManager::instance.get();
    if (menu == nullptr || manager == nullptr || manager->gameState != GameState::menu) {
        clickSound();
        return;
    }
    menu->OnPlayButtonClick();
}

void StandInMainMenuScript::onClickButton_Boss() {
    MainMenuGUI* menu = getComponent<MainMenuGUI>();
    const VeltraGameManager* manager = VeltraGameManager::instance.get();
    if (menu == nullptr || manager == nullptr || manager->gameState != GameState::menu) {
        return;
    }
    clickSound();
    menu->jumpFightBoss(Assets::Scripts::AView::Data::LevelStageUtil::clampStage(clearedStage()));
}

void StandInGameOverScript::onStart() {
    if (mIsBound) {
        return;
    }
    mIsBound = true;
    engine::Ref<StandInGameOverScript> self(this);
    if (engine::Button* b = mButtonPlay.get()) {
        b->onClick().add([self] {
            if (StandInGameOverScript* s = self.get()) {
                s->onClickButton_Play();
            }
        });
    }
}

void StandInGameOverScript::onEnable() {
    const ScoreHandler* score = ScoreHandler::instance.get();
    if (engine::Text* t = mTextScore.get()) {
        t->setText("SCORE  " + std::to_string(score != nullptr ? score->score : 0));
    }
    if (engine::Text* t = mTextBest.get()) {
        t->setText("BEST  " + std::to_string(score != nullptr ? score->highScore : 0));
    }
    if (engine::Button* b = mButtonPlay.get()) {
        b->select();
    }
}

void StandInGameOverScript::onClickButton_Play() {
    clickSound();
    RunStarter::requestRun(GameState::game);
    engine::SceneManager::reloadActiveScene();
}
