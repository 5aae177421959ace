#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"

#include <string>

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"

namespace {

void setScreenActive(const engine::Ref<engine::SceneNode>& pScreen, bool pActive, const char* pName) {
    if (engine::SceneNode* screen = pScreen.get()) {
        screen->setActive(pActive);
    } else {
        engine::Debug::logWarning(std::string("GUIManager: no ") + pName);
    }
}

void setGameState(GameState pGameState) {
    if (VeltraGameManager* manager = VeltraGameManager::instance.get()) {
        manager->gameState = pGameState;
    }
}

}  // namespace

void GUIManager::remapReferences(const engine::CloneMap& map) {
    for (engine::Ref<engine::SceneNode>* screen :
         {&tutorialGUI, &pauseGUI, &shopGUI, &gameOverGUI, &mainMenuGUI, &oneMoreChanceGUI, &inGameGUI,
          &AllClearGUI, &LanguageGUI}) {
        map.remap(*screen);
    }
}

void GUIManager::onCreate() {
    instance = this;
}

void GUIManager::ShowInGameGUI() {
    setScreenActive(inGameGUI, true, "inGameGUI");
}

void GUIManager::ShowGameOverGUI() {
    setScreenActive(gameOverGUI, true, "gameOverGUI");
}

void GUIManager::HideGameOverGUI() {
    setScreenActive(gameOverGUI, false, "gameOverGUI");
}

void GUIManager::ShowTutorialGUI() {
    setScreenActive(tutorialGUI, true, "tutorialGUI");
}

void GUIManager::HideTutorialGUI() {
    setScreenActive(tutorialGUI, false, "tutorialGUI");
}

void GUIManager::ShowPauseGUI() {
    setScreenActive(pauseGUI, true, "pauseGUI");
}

void GUIManager::ShowOneMoreChanceGUI() {
    setScreenActive(oneMoreChanceGUI, true, "oneMoreChanceGUI");
}

void GUIManager::HideOneMoreChanceGUI() {
    setScreenActive(oneMoreChanceGUI, false, "oneMoreChanceGUI");
}

void GUIManager::ShowShopGUI() {
    if (ShopHandler* shop = ShopHandler::instance.get()) {
        shop->Activate();
    } else {
        engine::Debug::logWarning("GUIManager: no ShopHandler");
    }
    setGameState(GameState::shop);
}

void GUIManager::ShowMainMenuGUI() {
    setGameState(GameState::menu);
    setScreenActive(mainMenuGUI, true, "mainMenuGUI");
}

void GUIManager::ShowLanguageGUI() {
    setScreenActive(LanguageGUI, true, "LanguageGUI");
}
