/*
 * Registers the suspended routine with its scheduler's end-of-frame wait and keeps what that
 * returns in mWait.
 */
#include "engine/core/EndOfFrame.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

void EndOfFrame::await_suspend(Routine::Handle handle) {
    mScheduler = handle.promise().scheduler();
    if (mScheduler != nullptr) {
        mWait = mScheduler->waitEndOfFrame(handle, handle.promise().record());
    }
}

}  // namespace engine
