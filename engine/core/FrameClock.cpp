/*
 * Turns raw frame times into scaled and unscaled clocks and a number of fixed steps. beginFrame
 * fills the accumulator that takeFixedSteps drains, so it has to run first.
 */
#include "engine/core/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Tolerance of the step accumulator against the rounding of summed frame times.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

void FrameClock::beginFrame(double rawDeltaSeconds) {
    // The negated comparison also catches NaN; such a frame still counts but adds no time.
    if (!(rawDeltaSeconds > 0.0) || !std::isfinite(rawDeltaSeconds)) {
        rawDeltaSeconds = 0.0;
    }
    ++mFrameCount;
    mUnscaledDeltaTime = rawDeltaSeconds;
    mUnscaledTime += rawDeltaSeconds;
    mDeltaTime = std::min(rawDeltaSeconds, mMaximumDeltaTime) * mTimeScale;
    mTime += mDeltaTime;
    mAccumulator += mDeltaTime;
}

int FrameClock::takeFixedSteps() {
    int steps = 0;
    // A 0.05 s delta with 0.02 s steps gives two steps and carries 0.01 s over.
    while (mAccumulator + kStepEpsilon >= mFixedDeltaTime && steps < mMaxFixedSteps) {
        mAccumulator -= mFixedDeltaTime;
        ++steps;
    }
    if (mAccumulator + kStepEpsilon >= mFixedDeltaTime) {
        // Drops whole steps beyond the cap but keeps the fraction: 0.233 s left becomes about
        // 0.013 s.
        mAccumulator = std::fmod(mAccumulator, mFixedDeltaTime);
    }
    // The epsilon can let a step take slightly more than was there.
    mAccumulator = std::max(mAccumulator, 0.0);
    return steps;
}

void FrameClock::beginFixedStep() {
    mFixedTime += mFixedDeltaTime;
    mInFixedStep = true;
}

void FrameClock::endFixedStep() {
    mInFixedStep = false;
}

void FrameClock::setTimeScale(double scale) {
    mTimeScale = scale > 0.0 && std::isfinite(scale) ? scale : 0.0;
}

void FrameClock::setFixedDeltaTime(double seconds) {
    mFixedDeltaTime = std::isfinite(seconds) ? std::max(seconds, 0.0001) : kDefaultFixedDeltaTime;
}

void FrameClock::setMaximumDeltaTime(double seconds) {
    mMaximumDeltaTime = std::isfinite(seconds) ? std::max(seconds, 0.0001) : kDefaultMaximumDeltaTime;
}

void FrameClock::setMaxFixedStepsPerFrame(int steps) {
    mMaxFixedSteps = std::max(steps, 1);
}

}  // namespace engine
