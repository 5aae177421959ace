/*
 * Suspends a routine until the scheduler's real time has advanced by the given seconds, counting
 * negative and not-a-number waits as zero.
 */
#include "engine/core/WaitSecondsRealtime.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

void WaitSecondsRealtime::await_suspend(Routine::Handle handle) {
    mScheduler = handle.promise().scheduler();
    if (mScheduler == nullptr) {
        return;
    }
    const double seconds = mSeconds > 0.0f ? static_cast<double>(mSeconds) : 0.0;
    mWait = mScheduler->waitRealTime(handle, handle.promise().record(), mScheduler->realTime() + seconds);
}

}  // namespace engine
