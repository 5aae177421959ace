#pragma once

#include <functional>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/RoutineWait.h"

namespace engine {

// Waits until the predicate holds, tested once a frame at the routine point, from the next frame
// on. A predicate that throws ends the routine (with an error line).
class WaitUntil : public RoutineWait {
public:
    explicit WaitUntil(std::function<bool()> predicate) : mPredicate(std::move(predicate)) {}

    void await_suspend(Routine::Handle handle);

private:
    std::function<bool()> mPredicate;
};

inline WaitUntil waitUntil(std::function<bool()> predicate) {
    return WaitUntil(std::move(predicate));
}
inline WaitUntil waitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

}  // namespace engine
