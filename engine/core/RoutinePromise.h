#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "engine/core/Routine.h"
#include "engine/core/WaitId.h"

namespace engine {

class RoutineScheduler;

// The promise of Routine: starts suspended, keeps the scheduler and the top-level routine it runs
// under, the parent waiting for it, and an exception that escaped it.
class RoutinePromise {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<RoutinePromise> handle) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() noexcept { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { mException = std::current_exception(); }

    RoutineScheduler* scheduler() const { return mScheduler; }
    std::uint32_t record() const { return mRecord; }
    const std::exception_ptr& exception() const { return mException; }

private:
    friend class RoutineScheduler;
    friend class RoutineChildAwaiter;

    RoutineScheduler* mScheduler = nullptr;
    std::uint32_t mRecord = 0xffffffffu;
    // The parent's wait, queued when this routine ends after having suspended.
    WaitId mContinuation;
    // True while the parent runs this routine inline, up to its first wait.
    bool mRunningInline = false;
    std::exception_ptr mException;
};

}  // namespace engine
