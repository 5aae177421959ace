/*
 * Converts between directions and angles in degrees, working in double and narrowing to float at
 * the end.
 */
#include "Assets/Scripts/CUtility/Math/CAngleUtil.h"

#include <algorithm>
#include <cmath>

#include "Assets/Scripts/CUtility/Math/CMathUtil.h"

namespace Assets::Scripts::CUtility::Math {

float CAngleUtil::toClockwise(float pAntiClockwise) {
    // -30 gives 30 and 90 gives 270; 0 takes the second branch and gives 360.
    return pAntiClockwise < 0 ? -pAntiClockwise : 360.0F - pAntiClockwise;
}

Data::CPoint CAngleUtil::getXY_PercentFromAngle(float pAngle) {
    return Data::CPoint(static_cast<float>(-CMathUtil::sin(pAngle)),
                        static_cast<float>(CMathUtil::cos(pAngle)));
}

float CAngleUtil::getAngle(float pX1, float pY1, float pX2, float pY2) {
    const double dx = static_cast<double>(pX2) - static_cast<double>(pX1);
    const double dy = static_cast<double>(pY2) - static_cast<double>(pY1);
    const double length = std::hypot(dx, dy);
    // Equal points have no direction: take the X axis rather than dividing 0 by 0.
    const double cosine = length > 0 ? std::clamp(dx / length, -1.0, 1.0) : 1.0;
    double angle = CMathUtil::toAngle(std::acos(cosine));
    // acos covers only 0 to 180, so the sign of the Y difference tells the lower half from the
    // upper. From (0,0), the point (1,1) gives 45 - 90 = -45 and (0,-1) gives -90 - 90 = -180.
    if (pY2 < pY1) {
        angle = -angle;
    }
    return static_cast<float>(angle - 90.0);
}

float CAngleUtil::getAngle(const Data::CPoint& pPoint1, const Data::CPoint& pPoint2) {
    return getAngle(pPoint1.X, pPoint1.Y, pPoint2.X, pPoint2.Y);
}

}  // namespace Assets::Scripts::CUtility::Math
