#pragma once

#include "engine/core/Routine.h"
#include "engine/core/RoutineWait.h"

namespace engine {

// Waits for the end of the frame (after onGui); from the end-of-frame point itself, for the end of
// the next frame.
class EndOfFrame : public RoutineWait {
public:
    void await_suspend(Routine::Handle handle);
};

inline EndOfFrame endOfFrame() {
    return EndOfFrame();
}

}  // namespace engine
