#pragma once

#include "engine/core/IBackend.h"

namespace engine {

// No window, no sound, no devices: every frame lasts the chosen frame time, and the clock is the
// sum of the frames.
class HeadlessBackend final : public IBackend {
public:
    explicit HeadlessBackend(double frameTime);

    double beginFrame(Runtime& runtime) override;
    double nowSeconds() const override { return mNow; }

    double frameTime() const { return mFrameTime; }
    // Values that are not positive and finite are refused (the frame time stays).
    bool setFrameTime(double seconds);

private:
    double mFrameTime;
    double mNow = 0.0;
};

}  // namespace engine
