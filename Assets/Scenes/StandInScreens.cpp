/*
 * Shows the score and the best score and starts another run on a click. The texts are filled on
 * every enabling, while the click handler is attached once, in onStart. A click leaves a run
 * request in RunStarter and reloads the scene, where RunStarter picks the request up.
 */
#include "Assets/Scenes/StandInScreens.h"

#include <string>
#include <string_view>

#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Scenes/RunStarter.h"
#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

void clickSound() {
    if (SoundsManager* s = SoundsManager::instance.get()) {
        s->PlayMenuButtonSound();
    }
}

// The authored text in the chosen language.
std::string translated(std::string_view pText) {
    const Assets::Scripts::AView::S_LanguageScript* texts =
        Assets::Scripts::AView::S_LanguageScript::getInstance();
    return texts != nullptr ? texts->getTransferString(pText) : std::string(pText);
}

}  // namespace

void StandInGameOverScript::onStart() {
    if (mIsBound) {
        return;
    }
    mIsBound = true;
    // The handler holds a Ref and looks the script up at each click, so it does nothing once the
    // Ref gives null.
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
        t->setText(translated("分數") + "  " + std::to_string(score != nullptr ? score->score : 0));
    }
    if (engine::Text* t = mTextBest.get()) {
        t->setText(translated("最高分") + "  " + std::to_string(score != nullptr ? score->highScore : 0));
    }
    if (engine::Button* b = mButtonPlay.get()) {
        b->select();
    }
}

void StandInGameOverScript::onClickButton_Play() {
    clickSound();
    // Set before the reload so that it is waiting when the new scene starts; the request is static
    // and outlasts this scene.
    RunStarter::requestRun(GameState::game);
    engine::SceneManager::reloadActiveScene();
}
