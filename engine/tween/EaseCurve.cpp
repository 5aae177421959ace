/*
 * Computes eased progress from normalised time. evaluate() settles the ends of the range first,
 * then evaluateInner() picks the formula, so the helpers only see t in (0, 1], and t = 1 only for
 * the Flash family. The in, out and in-out forms of a curve are mirrored or half-size copies of
 * one shape, which must meet at 0.5. Nothing is stored between calls, so equal arguments give
 * equal results.
 */
#include "engine/tween/EaseCurve.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

float powN(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) {
        r *= t;
    }
    return r;
}

float inPow(float t, int n) {
    return powN(t, n);
}
// The in curve turned round, 1 - in(1 - t): a fast start that slows towards the end. With n = 2, t
// = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float outPow(float t, int n) {
    return 1.0f - powN(1.0f - t, n);
}
float inOutPow(float t, int n) {
    if (t < 0.5f) {
        // The factor 2^(n - 1) makes this half end at 0.5, where the other half begins: with n =
        // 3, t = 0.5 gives 4 * 0.125 = 0.5.
        return powN(2.0f, n - 1) * powN(t, n);
    }
    return 1.0f - powN(2.0f - 2.0f * t, n) * 0.5f;
}

// 2^(10t) rescaled so that it starts at exactly 0 and ends at exactly 1.
float inExpo(float t) {
    // 1023 is 2^10 - 1, the largest value of the numerator. Halfway, t = 0.5 gives 31 / 1023,
    // about 0.03.
    return (std::exp2(10.0f * t) - 1.0f) / 1023.0f;
}
float outExpo(float t) {
    return 1.0f - inExpo(1.0f - t);
}
float inOutExpo(float t) {
    return t < 0.5f ? inExpo(2.0f * t) * 0.5f : 1.0f - inExpo(2.0f - 2.0f * t) * 0.5f;
}

// A quarter of a unit circle. t must stay within [-1, 1], or the square root is of a negative
// number and gives NaN; the clamping in evaluate() ensures that.
float inCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
float outCirc(float t) {
    return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
float inOutCirc(float t) {
    if (t < 0.5f) {
        return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f;
    }
    const float u = 2.0f - 2.0f * t;
    return (std::sqrt(1.0f - u * u) + 1.0f) * 0.5f;
}

// Below 0 while t < s / (s + 1), which is the pull back before the move: with the default s of
// 1.70158 that lasts until t is about 0.63. At t = 1 the bracket is 1 whatever s is.
float inBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}
float outBack(float t, float s) {
    const float u = t - 1.0f;
    return 1.0f + u * u * ((s + 1.0f) * u + s);
}
float inOutBack(float t, float s) {
    // Each half is drawn at half height, which would also shrink the overshoot, so s is enlarged
    // here. Both halves give 0.5 at t = 0.5 for any s2.
    const float s2 = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((s2 + 1.0f) * u - s2) * 0.5f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) * 0.5f;
}

// Amplitude below 1 is raised to 1; the phase s makes the curve meet its end exactly.
void elasticShape(float amplitude, float period, float& a, float& s) {
    if (amplitude < 1.0f) {
        a = 1.0f;
        s = period / 4.0f;
    } else {
        a = amplitude;
        // Chosen so that a * sin(s * 2pi / period) is 1, which cancels the amplitude at the fixed
        // end of the curve. asin needs an argument of at most 1, hence the separate branch for
        // smaller amplitudes; at amplitude 1 both branches give period / 4.
        s = period / kTwoPi * std::asin(1.0f / amplitude);
    }
}
float inElastic(float t, float amplitude, float period) {
    // A period of 0 selects the default, which also keeps the division by p below from dividing by
    // zero.
    const float p = period == 0.0f ? 0.3f : period;
    float a = 0;
    float s = 0;
    elasticShape(amplitude, p, a, s);
    return -(a * inExpo(t) * std::sin((t - 1.0f - s) * kTwoPi / p));
}
float outElastic(float t, float amplitude, float period) {
    const float p = period == 0.0f ? 0.3f : period;
    float a = 0;
    float s = 0;
    elasticShape(amplitude, p, a, s);
    return 1.0f + a * inExpo(1.0f - t) * std::sin((t - s) * kTwoPi / p);
}
float inOutElastic(float t, float amplitude, float period) {
    const float p = period == 0.0f ? 0.3f * 1.5f : period;
    float a = 0;
    float s = 0;
    elasticShape(amplitude, p, a, s);
    // u runs from 0 to 2, one unit for each half; at u = 1 both formulas give 0.5.
    const float u = 2.0f * t;
    if (u < 1.0f) {
        return -0.5f * a * inExpo(u) * std::sin((u - 1.0f - s) * kTwoPi / p);
    }
    return 1.0f + 0.5f * a * inExpo(2.0f - u) * std::sin((u - 1.0f - s) * kTwoPi / p);
}

// Four parabolas with the same steepness, joined where they touch 1. As n is d * d, the first one
// reaches 1 at t = 1 / d; the next three dip to 0.75, 0.9375 and 0.984375, and the last is back at
// 1 when t = 1.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float inBounce(float t) {
    return 1.0f - outBounce(1.0f - t);
}
float inOutBounce(float t) {
    return t < 0.5f ? inBounce(2.0f * t) * 0.5f : outBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

// The flash wave: `flashes` steps of equal length, odd steps rising to 1, even steps falling back.
// With a fading period the falls stop short: p > 0 makes later falls shallower, p < 0 earlier ones.
float flashWave(float t, float flashes, float period) {
    const float n = flashes > 0.0f ? flashes : 1.0f;
    const float p = period < -1.0f ? -1.0f : (period > 1.0f ? 1.0f : period);
    const float pos = t * n;
    // Steps count from 1, and rounding up gives a whole pos to the step that ends there. With 2
    // flashes, t = 1 is the end of step 2 (u = 1, result 0), not the start of a third.
    const int step = pos <= 0.0f ? 1 : static_cast<int>(std::ceil(pos));
    const float u = pos - static_cast<float>(step - 1);
    auto lowAfter = [n, p](int fallStep) {
        if (fallStep <= 0 || p == 0.0f) {
            return 0.0f;
        }
        // With n = 4 and p = 0.5, the fall in step 2 stops at 0.25 and the one in step 4 at 0.5;
        // with p = -0.5 they stop at 0.25 and 0.
        const float progress = static_cast<float>(fallStep) / n;
        const float level = p > 0.0f ? p * progress : -p * (1.0f - progress);
        // A fractional n can put progress above 1 (n = 1.5, step 2 gives 1.33), so the level is
        // clamped.
        return level < 0.0f ? 0.0f : (level > 1.0f ? 1.0f : level);
    };
    if (step % 2 == 1) {
        // A rise starts at the level where the fall before it stopped, which keeps the wave free
        // of jumps.
        const float low = lowAfter(step - 1);
        return low + (1.0f - low) * u;
    }
    const float low = lowAfter(step);
    return 1.0f - (1.0f - low) * u;
}

float evaluateInner(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return inPow(t, 2);
        case Ease::OutQuad:
            return outPow(t, 2);
        case Ease::InOutQuad:
            return inOutPow(t, 2);
        case Ease::InCubic:
            return inPow(t, 3);
        case Ease::OutCubic:
            return outPow(t, 3);
        case Ease::InOutCubic:
            return inOutPow(t, 3);
        case Ease::InQuart:
            return inPow(t, 4);
        case Ease::OutQuart:
            return outPow(t, 4);
        case Ease::InOutQuart:
            return inOutPow(t, 4);
        case Ease::InQuint:
            return inPow(t, 5);
        case Ease::OutQuint:
            return outPow(t, 5);
        case Ease::InOutQuint:
            return inOutPow(t, 5);
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return outExpo(t);
        case Ease::InOutExpo:
            return inOutExpo(t);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return outCirc(t);
        case Ease::InOutCirc:
            return inOutCirc(t);
        case Ease::InBack:
            return inBack(t, overshoot);
        case Ease::OutBack:
            return outBack(t, overshoot);
        case Ease::InOutBack:
            return inOutBack(t, overshoot);
        case Ease::InElastic:
            return inElastic(t, overshoot, period);
        case Ease::OutElastic:
            return outElastic(t, overshoot, period);
        case Ease::InOutElastic:
            return inOutElastic(t, overshoot, period);
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOutBounce(t);
        case Ease::Flash:
            return flashWave(t, overshoot, period);
        case Ease::InFlash:
            return inPow(flashWave(t, overshoot, period), 2);
        case Ease::OutFlash:
            return outPow(flashWave(t, overshoot, period), 2);
        case Ease::InOutFlash:
            return inOutPow(flashWave(t, overshoot, period), 2);
    }
    return t;
}

bool isFlash(Ease ease) {
    return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

}  // namespace

float EaseCurve::evaluate(Ease ease, float t, float overshoot, float period) {
    if (!(t > 0.0f)) {  // also NaN
        return 0.0f;
    }
    if (t >= 1.0f) {
        // The Flash curves may end elsewhere than at 1, depending on the number of flashes, so
        // they are still computed at t = 1. The others return 1 directly, free of rounding errors.
        if (!isFlash(ease)) {
            return 1.0f;
        }
        t = 1.0f;
    }
    return evaluateInner(ease, t, overshoot, period);
}

}  // namespace engine
