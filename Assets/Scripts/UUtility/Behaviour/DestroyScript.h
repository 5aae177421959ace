#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace Assets::Scripts::UUtility::Behaviour {

// Destroys its own object after seconds of game time.
class DestroyScript : public engine::Behaviour {
    ENGINE_CLONEABLE(DestroyScript)
public:
    DestroyScript() = default;
    DestroyScript(const DestroyScript& other) = default;

    engine::RoutineHandle coroutineDelayDestroy(float pDelaySeconds);
    engine::Routine delayDestroy(float pDelaySeconds);
};

}  // namespace Assets::Scripts::UUtility::Behaviour
