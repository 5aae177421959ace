#include "engine/core/RoutinePromise.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

void RoutinePromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> handle) const noexcept {
    RoutinePromise& p = handle.promise();
    // A routine that ends inside its parent's inline start hands control back by returning; one
    // that ends later has its parent resumed by the scheduler (never from here: the parent frees
    // this frame when it goes on).
    if (p.mContinuation.valid() && !p.mRunningInline && p.mScheduler != nullptr) {
        p.mScheduler->queueReady(p.mContinuation);
    }
}

}  // namespace engine
