/*
 * Hands the scheduler a pointer to the stored predicate; an empty one, whose call would throw, is
 * first replaced by constant true.
 */
#include "engine/core/WaitUntil.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

void WaitUntil::await_suspend(Routine::Handle handle) {
    mScheduler = handle.promise().scheduler();
    if (mScheduler == nullptr) {
        return;
    }
    if (!mPredicate) {
        mPredicate = [] { return true; };
    }
    mWait = mScheduler->waitPredicate(handle, handle.promise().record(), &mPredicate);
}

}  // namespace engine
