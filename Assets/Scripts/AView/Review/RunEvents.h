#pragma once

#include <string>

#include "Assets/Scripts/VeltraBaseProject/GameState.h"
#include "engine/core/Event.h"

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::AView::Review {

struct RunSummary;

// What happens in a run, raised by the game's components as it goes, for those who keep its story
// (the run summary). Listeners remove themselves when they go.
class RunEvents {
public:
    RunEvents() = delete;

    // A run starts in the state given (game or bossmode).
    static inline engine::Event<GameState> runStarted;
    // The car touched something (a contact of its own colliders): a coin, an item, a hazard.
    static inline engine::Event<const engine::SceneNode&> carTouched;
    // The car lost a life to the thing with that tag ("Police", "Missile", "Bomb", ...).
    static inline engine::Event<const std::string&> lifeLost;
    static inline engine::Event<> policeWrecked;
    // The run is over: the car was destroyed, the player left it, or its last boss fell.
    static inline engine::Event<> runEnded;
    // The summary of a run just ended (not raised for a run replayed from its recorded input).
    static inline engine::Event<const RunSummary&> summaryReady;
};

}  // namespace Assets::Scripts::AView::Review
