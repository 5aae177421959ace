#include "Assets/Scenes/RunStarter.h"

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/MainMenuGUI.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/Debug.h"

void RunStarter::onStart() {
    if (!sRequested) {
        return;
    }
    const GameState state = *sRequested;
    sRequested.reset();
    // A normal run starts as the menu's play button starts it: at the stored stage.
    if (MainMenuGUI* menu = MainMenuGUI::instance.get(); menu != nullptr && state == GameState::game) {
        menu->startGameAt(menu->getContinueBigLevel());
    } else if (VeltraGameManager* manager = VeltraGameManager::instance.get()) {
        manager->StartGame(state);
    } else {
        engine::Debug::logError("RunStarter: no game manager in the scene; the run does not start");
    }
}
