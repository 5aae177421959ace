#pragma once

#include "engine/core/WaitId.h"

namespace engine {

class RoutineScheduler;

// Base of the wait awaiters: a wait always suspends (at least until the next routine point), and
// unregisters itself when it is destroyed with its routine's frame.
class RoutineWait {
public:
    RoutineWait() = default;
    RoutineWait(const RoutineWait&) = delete;
    RoutineWait& operator=(const RoutineWait&) = delete;
    ~RoutineWait();

    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

protected:
    RoutineScheduler* mScheduler = nullptr;
    WaitId mWait;
};

}  // namespace engine
