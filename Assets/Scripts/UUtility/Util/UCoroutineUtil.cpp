/*
 * A single coroutine that sleeps and then runs a callback; taking pAction by value keeps it alive
 * in the coroutine frame during the wait.
 */
#include "Assets/Scripts/UUtility/Util/UCoroutineUtil.h"

#include "engine/core/RoutinePromise.h"
#include "engine/core/WaitSeconds.h"

namespace Assets::Scripts::UUtility::Util {

engine::Routine UCoroutineUtil::delayRun(float pDelaySeconds, std::function<void()> pAction) {
    co_await engine::waitSeconds(pDelaySeconds);
    // Calling an empty std::function would throw.
    if (pAction) {
        pAction();
    }
}

}  // namespace Assets::Scripts::UUtility::Util
