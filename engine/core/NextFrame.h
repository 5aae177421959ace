#pragma once

#include "engine/core/Routine.h"
#include "engine/core/RoutineWait.h"

namespace engine {

// Waits for the routine point (after onUpdate) of the next frame.
class NextFrame : public RoutineWait {
public:
    void await_suspend(Routine::Handle handle);
};

inline NextFrame nextFrame() {
    return NextFrame();
}

}  // namespace engine
