#pragma once

#include <cstdint>

namespace engine {

// The runtime's time: frame count, scaled and unscaled time and deltas, and the fixed-step
// accumulator. Game time is kept in double and handed out as float by Time. A frame's delta is
// clamped to maximumDeltaTime before scaling; fixed steps come from scaled time, at most
// maxFixedStepsPerFrame a frame (time beyond that is dropped from the accumulator, so fixedTime may
// fall behind time after a long frame); at time scale 0 no fixed step runs.
class FrameClock {
public:
    static constexpr double kDefaultFixedDeltaTime = 0.02;
    static constexpr double kDefaultMaximumDeltaTime = 1.0 / 3.0;
    static constexpr int kDefaultMaxFixedSteps = 5;

    void beginFrame(double rawDeltaSeconds);
    // The number of fixed steps this frame, taken from the accumulator.
    int takeFixedSteps();
    void beginFixedStep();
    void endFixedStep();

    std::int64_t frameCount() const { return mFrameCount; }
    double time() const { return mTime; }
    double deltaTime() const { return mDeltaTime; }
    double unscaledTime() const { return mUnscaledTime; }
    double unscaledDeltaTime() const { return mUnscaledDeltaTime; }
    double fixedTime() const { return mFixedTime; }
    double fixedDeltaTime() const { return mFixedDeltaTime; }
    double timeScale() const { return mTimeScale; }
    double maximumDeltaTime() const { return mMaximumDeltaTime; }
    int maxFixedStepsPerFrame() const { return mMaxFixedSteps; }
    bool inFixedStep() const { return mInFixedStep; }

    // Negative or not-a-number scales become 0.
    void setTimeScale(double scale);
    // At least 0.0001 s.
    void setFixedDeltaTime(double seconds);
    void setMaximumDeltaTime(double seconds);
    void setMaxFixedStepsPerFrame(int steps);

private:
    std::int64_t mFrameCount = 0;
    double mTime = 0.0;
    double mDeltaTime = 0.0;
    double mUnscaledTime = 0.0;
    double mUnscaledDeltaTime = 0.0;
    double mFixedTime = 0.0;
    double mFixedDeltaTime = kDefaultFixedDeltaTime;
    double mAccumulator = 0.0;
    double mTimeScale = 1.0;
    double mMaximumDeltaTime = kDefaultMaximumDeltaTime;
    int mMaxFixedSteps = kDefaultMaxFixedSteps;
    bool mInFixedStep = false;
};

}  // namespace engine
