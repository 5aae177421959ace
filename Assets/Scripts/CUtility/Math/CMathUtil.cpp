/*
 * Numeric helpers that share no state: trigonometry in degrees, rounding to decimal places,
 * distance, tolerance comparison and a clamped conversion to a whole number. The two decimal-place
 * methods pass their own whole-number step to one template, which scales the value up, applies the
 * step and divides back.
 */
#include "Assets/Scripts/CUtility/Math/CMathUtil.h"

#include <cmath>
#include <limits>

namespace Assets::Scripts::CUtility::Math {

namespace {

constexpr int kMaxDigits = 9;  // 10^9 is the largest power of ten in a 32-bit int.

// The caller has limited the digits to kMaxDigits, as a tenth would overflow the 32-bit product.
// Each power up to 10^9 is also exact as a float.
float scaleOf(int pDigitAfterPoint) {
    std::int32_t scale = 1;
    for (int i = 0; i < pDigitAfterPoint; ++i) {
        scale *= 10;
    }
    return static_cast<float>(scale);
}

// Whole-number rounding, halves to the even neighbour, whatever the floating-point rounding mode.
float roundHalfToEven(float pValue) {
    // Both differences are exact in float arithmetic.
    if (std::fabs(pValue - std::trunc(pValue)) == 0.5F) {
        // Halving a tie leaves a quarter or three quarters, never another tie: 2.5 becomes 2 *
        // round(1.25) = 2, and 3.5 becomes 2 * round(1.75) = 4.
        return 2.0F * std::round(pValue / 2.0F);
    }
    return std::round(pValue);
}

template <class Whole>
float scaled(float pFloat, int pDigitAfterPoint, Whole pWhole) {
    if (pDigitAfterPoint <= 0 || pDigitAfterPoint > kMaxDigits) {
        return pFloat;
    }
    const float scale = scaleOf(pDigitAfterPoint);
    const float product = pFloat * scale;
    // A value too large to scale has no decimal places to drop.
    if (!std::isfinite(product)) {
        return pFloat;
    }
    return pWhole(product) / scale;
}

}  // namespace

double CMathUtil::sin(double pDegrees) {
    return std::sin(toRadians(pDegrees));
}

double CMathUtil::cos(double pDegrees) {
    return std::cos(toRadians(pDegrees));
}

double CMathUtil::toRadians(double pDegrees) {
    return pDegrees * PI / 180.0;
}

double CMathUtil::toAngle(double pRadians) {
    return pRadians * 180.0 / PI;
}

double CMathUtil::asin(double pValue) {
    return toAngle(std::asin(pValue));
}

float CMathUtil::round(float pFloat, int pDigitAfterPoint) {
    return scaled(pFloat, pDigitAfterPoint, roundHalfToEven);
}

float CMathUtil::floor(float pFloat, int pDigitAfterPoint) {
    return scaled(pFloat, pDigitAfterPoint, [](float pValue) { return std::floor(pValue); });
}

float CMathUtil::getLength(float pX1, float pY1, float pX2, float pY2) {
    return static_cast<float>(
        std::hypot(static_cast<double>(pX2) - static_cast<double>(pX1), static_cast<double>(pY2) - pY1));
}

bool CMathUtil::isFloatNearEqual(float pFloat1, float pFloat2) {
    return isFloatNearEqual(pFloat1, pFloat2, 0.01F);
}

// The comparison is strict, so a difference equal to the tolerance is not near, and a NaN operand
// gives false.
bool CMathUtil::isFloatNearEqual(float pFloat1, float pFloat2, float pMicsAmount) {
    return std::fabs(pFloat1 - pFloat2) < pMicsAmount;
}

std::int32_t CMathUtil::getIntFloor(double pOrigin) {
    if (std::isnan(pOrigin)) {
        return 0;
    }
    const double whole = std::floor(pOrigin);
    // Converting a double outside the integer's range is undefined, so both ends, infinities
    // included, are caught before the cast.
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(whole);
}

}  // namespace Assets::Scripts::CUtility::Math
