#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

class TargetFollow;

// Gives other components the camera-follow component of the scene.
class GameEventsCollection : public engine::Behaviour {
    ENGINE_CLONEABLE(GameEventsCollection)
public:
    static inline engine::Ref<GameEventsCollection> instance;

    GameEventsCollection() = default;
    GameEventsCollection(const GameEventsCollection& other) = default;

    // The camera-follow component, set up in the scene; enabled once the car may move.
    engine::Ref<TargetFollow> cameraTargetFollow;

protected:
    void onCreate() override;
};
