/*
 * Wraps the standard float functions and adds clamping, interpolation, wrapping, angle and
 * smoothing helpers. They are static and keep no state; the velocity of smoothDamp lives with the
 * caller. Many build on two of them: clamp, which bounds the blend factors, and repeat, which
 * brings an angle difference into one turn before the shorter way round is chosen.
 */
#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

// Scalar helpers in float, with the conventions game code expects: clamped lerps, sign(0) = 1,
// angles in degrees, approximate comparison scaled by magnitude.
struct Mathf {
    static constexpr float PI = std::numbers::pi_v<float>;
    static constexpr float deg2Rad = PI / 180.0f;
    static constexpr float rad2Deg = 180.0f / PI;
    static constexpr float infinity = std::numeric_limits<float>::infinity();
    static constexpr float negativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float (a denormal), as game engines define it.
    static constexpr float epsilon = std::numeric_limits<float>::denorm_min();

    static float abs(float f) { return std::fabs(f); }
    static int abs(int i) { return i < 0 ? -i : i; }
    // A comparison with NaN is false, so b is returned: a NaN in a is dropped, one in b comes
    // through. max behaves the same.
    static float min(float a, float b) { return a < b ? a : b; }
    static float max(float a, float b) { return a > b ? a : b; }
    static int min(int a, int b) { return a < b ? a : b; }
    static int max(int a, int b) { return a > b ? a : b; }
    static float sqrt(float f) { return std::sqrt(f); }
    static float pow(float f, float p) { return std::pow(f, p); }
    static float exp(float f) { return std::exp(f); }
    static float log(float f) { return std::log(f); }
    static float log10(float f) { return std::log10(f); }
    static float sin(float f) { return std::sin(f); }
    static float cos(float f) { return std::cos(f); }
    static float tan(float f) { return std::tan(f); }
    static float asin(float f) { return std::asin(f); }
    static float acos(float f) { return std::acos(f); }
    static float atan(float f) { return std::atan(f); }
    static float atan2(float y, float x) { return std::atan2(y, x); }
    static float floor(float f) { return std::floor(f); }
    static float ceil(float f) { return std::ceil(f); }
    // Rounds half to even, as the usual game runtime does (2.5 -> 2, 3.5 -> 4).
    static float round(float f) {
        float r = std::round(f);
        // Only an exact half needs correcting, as std::round takes it away from zero. Rounding
        // half the value and doubling it lands on an even number: 2.5 becomes 1.25, then 1, then
        // 2.
        if (std::fabs(f - std::trunc(f)) == 0.5f) {
            r = 2.0f * std::round(f * 0.5f);
        }
        return r;
    }
    // The floor comes before the cast because a cast alone cuts towards zero: -1.5 must give -2,
    // not -1.
    static int floorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int ceilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    static int roundToInt(float f) { return static_cast<int>(round(f)); }

    // 1 for zero and positive values, -1 for negative ones.
    static float sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Expects lo <= hi. A NaN value fails both tests and is returned unchanged.
    static float clamp(float value, float lo, float hi) {
        if (value < lo) {
            return lo;
        }
        if (value > hi) {
            return hi;
        }
        return value;
    }
    static int clamp(int value, int lo, int hi) {
        if (value < lo) {
            return lo;
        }
        if (value > hi) {
            return hi;
        }
        return value;
    }
    static float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

    static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Lerps the shortest way round, for angles in degrees.
    static float lerpAngle(float a, float b, float t) {
        // From 350 to 10 the difference -340 wraps to 20, so the result runs from 350 up to 370;
        // it is not wrapped back into one turn.
        float delta = repeat(b - a, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return a + delta * clamp01(t);
    }
    static float inverseLerp(float a, float b, float value) {
        // An empty range gives 0 instead of dividing by zero. A reversed one works: from 10 to 0,
        // the value 2.5 gives 0.75.
        if (a != b) {
            return clamp01((value - a) / (b - a));
        }
        return 0.0f;
    }
    static float smoothStep(float from, float to, float t) {
        t = clamp01(t);
        // The curve 3t² - 2t³ is flat at both ends, so motion starts and stops gently; t = 0.25
        // becomes 0.156.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    static float moveTowards(float current, float target, float maxDelta) {
        // Returning target itself within the last step prevents overshoot and lets callers test
        // for arrival. A negative maxDelta moves away from the target.
        if (std::fabs(target - current) <= maxDelta) {
            return target;
        }
        return current + sign(target - current) * maxDelta;
    }

    static bool approximately(float a, float b) {
        // The tolerance grows with the larger value, about 0.001 at 1000. The epsilon term keeps 0
        // equal to 0, since the comparison is strict.
        return std::fabs(b - a) < max(1e-6f * max(std::fabs(a), std::fabs(b)), epsilon * 8.0f);
    }

    // Wraps t into [0, length].
    static float repeat(float t, float length) {
        // Flooring makes negative input wrap upwards: -30 over 360 gives 330. The clamp catches
        // rounding that would fall just outside the range; length must not be zero.
        return clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Goes from 0 up to length and back down, for ever.
    static float pingPong(float t, float length) {
        // One full cycle is twice the length: 5 over length 3 stays 5, is 2 past the peak, and
        // gives 1.
        t = repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }

    // The shortest difference between two angles in degrees, in (-180, 180].
    static float deltaAngle(float current, float target) {
        // From 10 to 350 the wrapped difference is 340, more than half a turn, so it becomes -20.
        float delta = repeat(target - current, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return delta;
    }
    static float moveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = deltaAngle(current, target);
        // Close enough, the target is returned as the caller wrote it. Otherwise the step aims at
        // current + delta, which may lie outside one turn: 350 towards 10 by 5 aims at 370 and
        // gives 355.
        if (-maxDelta < delta && delta < maxDelta) {
            return target;
        }
        return moveTowards(current, current + delta, maxDelta);
    }

    // Critically damped spring toward target; currentVelocity is carried between calls.
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
        // Keeps omega finite when smoothTime is zero or negative.
        smoothTime = max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        // Approximates e^-x without calling exp: for x = 1 it gives 0.368.
        const float expo = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        const float originalTo = target;
        // Speed is limited by shortening the distance chased: maxSpeed 10 with smoothTime 0.5
        // allows 5 units. The target is then moved to match, so originalTo must be saved first for
        // the overshoot test.
        const float maxChange = maxSpeed * smoothTime;
        change = clamp(change, -maxChange, maxChange);
        target = current - change;
        const float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * expo;
        float output = target + (change + temp) * expo;
        // True when output has reached or passed the real target; it then stops there with zero
        // velocity. With deltaTime 0 and current already on target this branch also runs, so the
        // division is guarded.
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
        }
        return output;
    }
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        // An infinite maxSpeed makes the distance limit infinite, so the clamp changes nothing.
        return smoothDamp(current, target, currentVelocity, smoothTime, infinity, deltaTime);
    }
};

}  // namespace engine
