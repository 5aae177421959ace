#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::UUtility::Behaviour {

// The delayed-run service: runs an action, or destroys an object, after seconds of game time. The
// routines belong to this component, so they outlive whoever asked for them; a scene load (which
// makes a new service) drops the pending ones.
class SingletonBehaviourScript : public engine::Behaviour {
    ENGINE_CLONEABLE(SingletonBehaviourScript)
public:
    // The service created last.
    static inline engine::Ref<SingletonBehaviourScript> instance;

    SingletonBehaviourScript() = default;
    SingletonBehaviourScript(const SingletonBehaviourScript& other) = default;

    engine::RoutineHandle startCoroutineDelayRun(float pDelaySeconds, std::function<void()> pAction);
    // Destroys pSceneNode after the delay, unless it is gone by then.
    engine::RoutineHandle startCoroutineDelayDestroy(float pDelaySeconds, engine::SceneNode* pSceneNode);
    engine::Routine delayRun(float pDelaySeconds, std::function<void()> pAction);

protected:
    void onCreate() override;
};

}  // namespace Assets::Scripts::UUtility::Behaviour
