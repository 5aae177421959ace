#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Assets::Scripts::UUtility::Util {

class UCoroutineUtil {
public:
    UCoroutineUtil() = delete;

    // Waits pDelaySeconds of game time, then calls pAction once. Start it on a component of the
    // caller's own (startRoutine), so it ends with that component.
    static engine::Routine delayRun(float pDelaySeconds, std::function<void()> pAction);
};

}  // namespace Assets::Scripts::UUtility::Util
