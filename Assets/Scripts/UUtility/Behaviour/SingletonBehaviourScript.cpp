/*
 * Publishes the newest component as the shared instance and runs delayed work on it. Delayed
 * destruction is built on the delayed action, so both wait in the same routine.
 */
#include "Assets/Scripts/UUtility/Behaviour/SingletonBehaviourScript.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"

namespace Assets::Scripts::UUtility::Behaviour {

void SingletonBehaviourScript::onCreate() {
    instance = this;
}

engine::RoutineHandle SingletonBehaviourScript::startCoroutineDelayRun(float pDelaySeconds,
                                                                       std::function<void()> pAction) {
    return startRoutine(delayRun(pDelaySeconds, std::move(pAction)));
}

engine::RoutineHandle SingletonBehaviourScript::startCoroutineDelayDestroy(float pDelaySeconds,
                                                                           engine::SceneNode* pSceneNode) {
    // The action holds a Ref rather than the raw pointer, so it can tell after the wait whether
    // the node still exists.
    engine::Ref<engine::SceneNode> target(pSceneNode);
    return startCoroutineDelayRun(pDelaySeconds, [target] {
        if (engine::SceneNode* node = target.get()) {
            engine::Object::destroy(node);
        }
    });
}

// The action is taken by value so that the suspended routine owns it after the caller has
// returned.
engine::Routine SingletonBehaviourScript::delayRun(float pDelaySeconds, std::function<void()> pAction) {
    co_await engine::waitSeconds(pDelaySeconds);
    // Calling an empty std::function would throw.
    if (pAction) {
        pAction();
    }
}

}  // namespace Assets::Scripts::UUtility::Behaviour
