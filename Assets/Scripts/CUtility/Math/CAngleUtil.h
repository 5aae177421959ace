#pragma once

#include "Assets/Scripts/CUtility/Data/CPoint.h"

namespace Assets::Scripts::CUtility::Math {

// Angles in degrees, measured from the upward Y axis, counter-clockwise positive.
class CAngleUtil {
public:
    CAngleUtil() = delete;

    // For a negative angle its negation; otherwise 360 minus the angle.
    static float toClockwise(float pAntiClockwise);
    // The unit direction of the angle: X = -sin(angle), Y = cos(angle).
    static Data::CPoint getXY_PercentFromAngle(float pAngle);
    // The angle of the line from point 1 to point 2, from -270 to 90: arccos((x2 - x1) / length),
    // negated when y2 < y1, minus 90. Two equal points give -90, the angle of the X axis.
    static float getAngle(float pX1, float pY1, float pX2, float pY2);
    static float getAngle(const Data::CPoint& pPoint1, const Data::CPoint& pPoint2);
};

}  // namespace Assets::Scripts::CUtility::Math
