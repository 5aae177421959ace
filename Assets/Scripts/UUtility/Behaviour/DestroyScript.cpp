/*
 * Runs a delayed destruction of the owning object as a routine, whose handle goes back to the
 * caller.
 */
#include "Assets/Scripts/UUtility/Behaviour/DestroyScript.h"

#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"

namespace Assets::Scripts::UUtility::Behaviour {

engine::RoutineHandle DestroyScript::coroutineDelayDestroy(float pDelaySeconds) {
    return startRoutine(delayDestroy(pDelaySeconds));
}

engine::Routine DestroyScript::delayDestroy(float pDelaySeconds) {
    // The routine suspends here, so nothing is destroyed until the wait ends.
    co_await engine::waitSeconds(pDelaySeconds);
    engine::Object::destroy(&node());
}

}  // namespace Assets::Scripts::UUtility::Behaviour
