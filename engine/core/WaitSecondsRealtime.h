#pragma once

#include "engine/core/Routine.h"
#include "engine/core/RoutineWait.h"

namespace engine {

// Waits seconds of unscaled time: it goes on while the time scale is 0.
class WaitSecondsRealtime : public RoutineWait {
public:
    explicit WaitSecondsRealtime(float seconds) : mSeconds(seconds) {}

    void await_suspend(Routine::Handle handle);

private:
    float mSeconds;
};

inline WaitSecondsRealtime waitSecondsRealtime(float seconds) {
    return WaitSecondsRealtime(seconds);
}

}  // namespace engine
