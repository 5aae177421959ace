#include "Assets/Scripts/UUtility/UI/UAnimateFrameUtil.h"

#include <cmath>

namespace Assets::Scripts::UUtility::UI {

int UAnimateFrameUtil::loopFrameIndex(float pSeconds, float pFrameDuration, int pCount) {
    if (pCount <= 0 || !(pFrameDuration > 0.0f) || !(pSeconds >= 0.0f)) {
        return -1;
    }
    // By fmod rather than an int cast, so a long run never overflows.
    const double frames = std::floor(pSeconds / pFrameDuration);
    if (!std::isfinite(frames)) {
        return -1;
    }
    return static_cast<int>(std::fmod(frames, static_cast<double>(pCount)));
}

}  // namespace Assets::Scripts::UUtility::UI
