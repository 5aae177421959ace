#include "Assets/Scenes/RunStarter.h"

#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/Debug.h"

void RunStarter::onStart() {
    if (!sRequested) {
        return;
    }
    const GameState state = *sRequested;
    sRequested.reset();
    if (VeltraGameManager* manager = VeltraGameManager::instance.get()) {
        manager->StartGame(state);
    } else {
        engine::Debug::logError("RunStarter: no game manager in the scene; the run does not start");
    }
}
