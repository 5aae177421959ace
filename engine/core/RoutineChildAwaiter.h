#pragma once

#include <coroutine>

#include "engine/core/Routine.h"
#include "engine/core/RoutinePromise.h"
#include "engine/core/WaitId.h"

namespace engine {

class RoutineScheduler;

// The awaiter of co_await routine. The child runs at once; when it ends without waiting, the parent
// goes on without suspending (no stack growth however many children finish at once); otherwise the
// parent is queued when the child ends. An exception that ended the child is thrown in the parent.
class RoutineChildAwaiter {
public:
    explicit RoutineChildAwaiter(Routine::Handle child) : mChild(child) {}
    RoutineChildAwaiter(const RoutineChildAwaiter&) = delete;
    RoutineChildAwaiter& operator=(const RoutineChildAwaiter&) = delete;
    ~RoutineChildAwaiter();

    bool await_ready() const noexcept { return !mChild || mChild.done(); }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const;

private:
    Routine::Handle mChild;
    RoutineScheduler* mScheduler = nullptr;
    WaitId mWait;
};

inline RoutineChildAwaiter Routine::operator co_await() const noexcept {
    return RoutineChildAwaiter(mHandle);
}

}  // namespace engine
