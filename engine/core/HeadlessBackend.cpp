/*
 * Simulates time for a run without devices: beginFrame advances the clock by the same frame time
 * it returns.
 */
#include "engine/core/HeadlessBackend.h"

#include <cmath>

namespace engine {

HeadlessBackend::HeadlessBackend(double frameTime) : mFrameTime(1.0 / 60.0) {
    setFrameTime(frameTime);
}

double HeadlessBackend::beginFrame(Runtime& /*runtime*/) {
    mNow += mFrameTime;
    return mFrameTime;
}

bool HeadlessBackend::setFrameTime(double seconds) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        return false;
    }
    mFrameTime = seconds;
    return true;
}

}  // namespace engine
