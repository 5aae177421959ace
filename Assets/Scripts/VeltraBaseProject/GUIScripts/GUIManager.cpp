/*
 * Shows and hides screens on behalf of other code, which reaches it through the static instance.
 * Simple screens are switched by their scene object; the tutorial and pause screens go through
 * their own component, and the shop through its handler's instance. The shop and main menu also
 * change the game state. Nothing here closes the screen that was open, so a caller that replaces
 * one has to hide it first.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"

#include <string>

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/PauseGUI.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/TutorialGUI.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"

namespace {

void setScreenActive(const engine::Ref<engine::SceneNode>& pScreen, bool pActive, const char* pName) {
    // A screen that was never set up and one already destroyed both read as null here and end in
    // the warning.
    if (engine::SceneNode* screen = pScreen.get()) {
        screen->setActive(pActive);
    } else {
        engine::Debug::logWarning(std::string("GUIManager: no ") + pName);
    }
}

// The screen component on the screen's object; a warning line when there is none.
template <class T>
T* screenOf(const engine::Ref<engine::SceneNode>& pScreen, const char* pName) {
    // The Ref is tested before it is used, so a missing object and an object without the component
    // give the same warning and a null result, which callers must test.
    T* screen = pScreen ? pScreen->getComponent<T>() : nullptr;
    if (screen == nullptr) {
        engine::Debug::logWarning(std::string("GUIManager: no ") + pName);
    }
    return screen;
}

void setGameState(GameState pGameState) {
    // Without a game manager the state change is passed over silently, unlike a missing screen.
    if (VeltraGameManager* manager = VeltraGameManager::instance.get()) {
        manager->gameState = pGameState;
    }
}

}  // namespace

void GUIManager::remapReferences(const engine::CloneMap& map) {
    // The list holds pointers because the fields themselves must change. A new screen field has to
    // be added here, or a copy of this object keeps pointing at the original's screen.
    for (engine::Ref<engine::SceneNode>* screen :
         {&tutorialGUI, &pauseGUI, &shopGUI, &gameOverGUI, &mainMenuGUI, &oneMoreChanceGUI, &inGameGUI,
          &AllClearGUI, &LanguageGUI}) {
        map.remap(*screen);
    }
}

void GUIManager::onCreate() {
    // The latest one created takes over, so after a scene reload callers reach the new scene's
    // screens.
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
    // Activation goes through the component, so whatever the screen does in its own Activate is
    // not bypassed.
    if (TutorialGUI* tutorial = screenOf<TutorialGUI>(tutorialGUI, "tutorialGUI")) {
        tutorial->Activate();
    }
}

void GUIManager::HideTutorialGUI() {
    if (TutorialGUI* tutorial = screenOf<TutorialGUI>(tutorialGUI, "tutorialGUI")) {
        tutorial->Deactivate();
    }
}

void GUIManager::ShowPauseGUI() {
    if (PauseGUI* pause = screenOf<PauseGUI>(pauseGUI, "pauseGUI")) {
        pause->Activate();
    }
}

void GUIManager::ShowOneMoreChanceGUI() {
    setScreenActive(oneMoreChanceGUI, true, "oneMoreChanceGUI");
}

void GUIManager::HideOneMoreChanceGUI() {
    setScreenActive(oneMoreChanceGUI, false, "oneMoreChanceGUI");
}

void GUIManager::ShowShopGUI() {
    // Uses the handler's own instance, not the shopGUI reference held here.
    if (ShopHandler* shop = ShopHandler::instance.get()) {
        shop->Activate();
    } else {
        engine::Debug::logWarning("GUIManager: no ShopHandler");
    }
    // Follows Activate, so the handler still sees the previous state while it opens. It also runs
    // when no handler was found.
    setGameState(GameState::shop);
}

void GUIManager::ShowMainMenuGUI() {
    // Set before the object comes on, so code that runs on its activation already reads the menu
    // state.
    setGameState(GameState::menu);
    setScreenActive(mainMenuGUI, true, "mainMenuGUI");
}

void GUIManager::ShowLanguageGUI() {
    setScreenActive(LanguageGUI, true, "LanguageGUI");
}
