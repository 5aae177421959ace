#pragma once

#include "engine/core/Routine.h"
#include "engine/core/RoutineWait.h"

namespace engine {

// Waits seconds of game time (scaled by the time scale; stopped at scale 0). The routine goes on at
// the first routine point of a later frame whose game time has reached the end of the wait.
class WaitSeconds : public RoutineWait {
public:
    explicit WaitSeconds(float seconds) : mSeconds(seconds) {}
    // Waits until the game time reaches time (at least to the next frame).
    static WaitSeconds untilTime(double time) { return WaitSeconds(time, true); }

    void await_suspend(Routine::Handle handle);

private:
    WaitSeconds(double until, bool absolute) : mSeconds(0.0f), mUntil(until), mAbsolute(absolute) {}

    float mSeconds;
    double mUntil = 0.0;
    bool mAbsolute = false;
};

inline WaitSeconds waitSeconds(float seconds) {
    return WaitSeconds(seconds);
}

}  // namespace engine
