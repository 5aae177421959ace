/*
 * Starts a routine in onStart that waits destructionTime seconds and then destroys the component's
 * own node.
 */
#include "Assets/GameEngine/SelfDestroy.h"

#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"

void SelfDestroy::onStart() {
    startRoutine(destroyAfterTime());
}

engine::Routine SelfDestroy::destroyAfterTime() {
    co_await engine::waitSeconds(destructionTime);
    engine::Object::destroy(&node());
}
