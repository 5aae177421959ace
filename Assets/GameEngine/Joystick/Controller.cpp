/*
 * Compares the game state with the panel's visibility each frame and switches the panel when the
 * two disagree.
 */
#include "Assets/GameEngine/Joystick/Controller.h"

#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/CloneMap.h"

void Controller::remapReferences(const engine::CloneMap& map) {
    map.remap(MainController);
}

void Controller::onCreate() {
    instance = this;
}

void Controller::onUpdate() {
    auto* panel = MainController.get();
    const auto* manager = VeltraGameManager::instance.get();
    if (panel == nullptr || manager == nullptr) {
        return;
    }
    // Any state other than game hides the panel. Without a panel or a manager, nothing changes.
    const bool inGame = manager->gameState == GameState::game;
    if (inGame && !panel->activeSelf()) {
        panel->setActive(true);
    } else if (!inGame && panel->activeSelf()) {
        panel->setActive(false);
    }
}
