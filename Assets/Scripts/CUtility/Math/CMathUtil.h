#pragma once

#include <cstdint>
#include <numbers>

namespace Assets::Scripts::CUtility::Math {

// Degree-based trigonometry, rounding to decimal places and float comparisons.
class CMathUtil {
public:
    CMathUtil() = delete;

    static constexpr double PI = std::numbers::pi;

    static double sin(double pDegrees);
    static double cos(double pDegrees);
    static double toRadians(double pDegrees);
    static double toAngle(double pRadians);
    // The arc sine in degrees; NaN outside [-1, 1].
    static double asin(double pValue);

    // Rounded to that many decimal places, halves to the even neighbour: the value is scaled by
    // 10^places in float arithmetic, so 2.345 to 2 places gives 2.34. 0 or fewer places, or more
    // places than a 32-bit scale holds (above 9), give the value unchanged.
    static float round(float pFloat, int pDigitAfterPoint);
    // Cut down (toward minus infinity) to that many decimal places, scaled like round.
    static float floor(float pFloat, int pDigitAfterPoint);

    static float getLength(float pX1, float pY1, float pX2, float pY2);

    // Whether the two differ by less than 0.01, or by less than pMicsAmount.
    static bool isFloatNearEqual(float pFloat1, float pFloat2);
    static bool isFloatNearEqual(float pFloat1, float pFloat2, float pMicsAmount);

    // The largest whole number not above the value, limited to the 32-bit range; 0 for NaN.
    static std::int32_t getIntFloor(double pOrigin);
};

}  // namespace Assets::Scripts::CUtility::Math
