#pragma once

#include <coroutine>
#include <utility>

namespace engine {

class RoutinePromise;
class RoutineChildAwaiter;

// A timed routine: a C++20 coroutine started on a component with Component::startRoutine.
//
//     Routine Fader::fadeOut(float seconds) {
//         co_await waitSeconds(seconds);   // game time
//         co_await nextFrame();
//         co_await endOfFrame();
//         co_await waitUntil([this] { return mDone; });
//         co_await blink(3);               // another routine, run as a child until it ends
//     }
//
// A Routine owns its coroutine until it is started (or awaited); dropping an unstarted one frees it.
// A coroutine lambda keeps its captures in the lambda object, which is gone once the lambda
// returns: pass state to routines as parameters (they are copied into the frame).
class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle handle) : mHandle(handle) {}
    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            mHandle = std::exchange(other.mHandle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(mHandle); }
    bool done() const { return !mHandle || mHandle.done(); }
    // Hands the coroutine over (to the scheduler).
    Handle release() { return std::exchange(mHandle, {}); }

    // co_await routine: runs it as a child at once; the awaiting routine goes on when it ends.
    RoutineChildAwaiter operator co_await() const noexcept;

private:
    void reset() {
        if (mHandle) {
            mHandle.destroy();
            mHandle = {};
        }
    }

    Handle mHandle;
};

}  // namespace engine

#include "engine/core/RoutineChildAwaiter.h"
#include "engine/core/RoutinePromise.h"
