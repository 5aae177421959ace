#pragma once

namespace Assets::Scripts::UUtility::UI {

// The frame of a loop driven by gathered time, shared by the repeat and walk components.
class UAnimateFrameUtil {
public:
    UAnimateFrameUtil() = delete;

    // floor(pSeconds / pFrameDuration) modulo pCount, or -1 when there is no frame to show (no
    // frames, a duration that is not positive, a time that is not a finite number >= 0).
    static int loopFrameIndex(float pSeconds, float pFrameDuration, int pCount);
};

}  // namespace Assets::Scripts::UUtility::UI
