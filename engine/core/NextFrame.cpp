/*
 * Suspends a routine by registering it with its promise's scheduler; without a scheduler no wait
 * is registered.
 */
#include "engine/core/NextFrame.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

void NextFrame::await_suspend(Routine::Handle handle) {
    mScheduler = handle.promise().scheduler();
    if (mScheduler != nullptr) {
        mWait = mScheduler->waitNextFrame(handle, handle.promise().record());
    }
}

}  // namespace engine
