#include "engine/core/WaitSeconds.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

void WaitSeconds::await_suspend(Routine::Handle handle) {
    mScheduler = handle.promise().scheduler();
    if (mScheduler == nullptr) {
        return;
    }
    // Not-a-number and negative waits last until the next frame.
    const double seconds = mSeconds > 0.0f ? static_cast<double>(mSeconds) : 0.0;
    const double due = mAbsolute ? mUntil : mScheduler->gameTime() + seconds;
    mWait = mScheduler->waitGameTime(handle, handle.promise().record(), due);
}

}  // namespace engine
