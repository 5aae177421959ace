#include "Assets/Scenes/StandInScreens.h"

#include <string>

#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Scenes/RunStarter.h"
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
    clickSound();
    VeltraGameManager* manager = VeltraGameManager::instance.get();
    if (manager == nullptr || manager->gameState != GameState::menu) {
        return;
    }
    node().setActive(false);
    manager->StartGame(GameState::game);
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
