/*
 * Runs an awaited child inside the parent's co_await and suspends the parent only if the child is
 * still unfinished afterwards. The parent then holds a Ready wait, released when this awaiter is
 * destroyed.
 */
#include "engine/core/RoutineChildAwaiter.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

RoutineChildAwaiter::~RoutineChildAwaiter() {
    if (mScheduler != nullptr) {
        mScheduler->releaseWait(mWait);
    }
}

bool RoutineChildAwaiter::await_suspend(Routine::Handle parent) {
    RoutinePromise& parentPromise = parent.promise();
    RoutinePromise& childPromise = mChild.promise();
    // The child inherits the parent's record, so its waits are resumed and stopped as part of the
    // same top-level routine.
    childPromise.mScheduler = parentPromise.mScheduler;
    childPromise.mRecord = parentPromise.mRecord;
    childPromise.mRunningInline = true;
    mChild.resume();
    childPromise.mRunningInline = false;
    if (mChild.done() || parentPromise.mScheduler == nullptr) {
        return false;
    }
    mScheduler = parentPromise.mScheduler;
    mWait = mScheduler->waitReady(parent, parentPromise.mRecord);
    childPromise.mContinuation = mWait;
    return true;
}

void RoutineChildAwaiter::await_resume() const {
    if (mChild && mChild.done() && mChild.promise().exception()) {
        std::rethrow_exception(mChild.promise().exception());
    }
}

}  // namespace engine
