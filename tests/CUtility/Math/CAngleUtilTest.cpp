/*
 * Checks angle helpers that work in degrees, with 0 pointing up and positive angles turning
 * counter-clockwise, so that right is -90 and left is 90. getAngle gives the direction from one
 * point to another, and getXY_PercentFromAngle turns an angle back into a vector of length 1.
 */
#include "Assets/Scripts/CUtility/Math/CAngleUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/CUtility/Data/CPoint.h"

using Assets::Scripts::CUtility::Data::CPoint;
using Assets::Scripts::CUtility::Math::CAngleUtil;

// The expected values follow two branches: a negative angle loses its sign, and others are
// subtracted from 360. Hence 0 gives 360 and 360 gives 0.
TEST(CAngleUtil, ToClockwise) {
    const std::pair<float, float> cases[] = {{-30, 30}, {30, 330},   {0, 360},
                                             {360, 0},  {-180, 180}, {90, 270}};
    for (const auto& [angle, expected] : cases) {
        EXPECT_FLOAT_EQ(CAngleUtil::toClockwise(angle), expected) << angle;
    }
}

TEST(CAngleUtil, AngleIsMeasuredFromUpCounterClockwise) {
    struct Case {
        float x1, y1, x2, y2, expected;
    };
    // The expected values are the usual atan2 angle less 90: for (-1, 1) that is 135 - 90 = 45.
    // The result jumps at the negative X axis, from 90 on it to nearly -270 just below it.
    const Case cases[] = {
        {0, 0, 1, 0, -90},
        {0, 0, -1, 0, 90},
        {0, 0, 0, 1, 0},
        {0, 0, 0, -1, -180},
        {0, 0, -1, 1, 45},
        {0, 0, 1, 1, -45},
        {0, 0, 1, -1, -135},
        {0, 0, -1, -1, -225},
        {0, 0, -1, -1e-6F, -270 + 5.7e-5F},  // just below the negative X axis: close to -270
        {5, 5, 5, 9, 0},
        {3, 2, 3, 2, -90},  // equal points: the X axis, not NaN
    };
    for (const Case& c : cases) {
        const std::string where = "(" + std::to_string(c.x1) + ", " + std::to_string(c.y1) + ") to (" +
                                  std::to_string(c.x2) + ", " + std::to_string(c.y2) + ")";
        EXPECT_NEAR(CAngleUtil::getAngle(c.x1, c.y1, c.x2, c.y2), c.expected, 1e-4) << where;
        EXPECT_NEAR(CAngleUtil::getAngle(CPoint(c.x1, c.y1), CPoint(c.x2, c.y2)), c.expected, 1e-4) << where;
    }
}

TEST(CAngleUtil, DirectionOfAnAngleIsUnitAndPointsBackToIt) {
    struct Case {
        float angle, x, y;
    };
    // The vector is (-sin, cos) of the angle, which is why 90 points to negative X.
    const Case cases[] = {{0, 0, 1}, {90, -1, 0}, {180, 0, -1}, {-90, 1, 0}, {45, -0.70710678F, 0.70710678F}};
    for (const Case& c : cases) {
        const CPoint direction = CAngleUtil::getXY_PercentFromAngle(c.angle);
        EXPECT_NEAR(direction.X, c.x, 1e-6) << c.angle;
        EXPECT_NEAR(direction.Y, c.y, 1e-6) << c.angle;
    }
    // getAngle inverts it within its range of -270 to 90.
    for (float angle = -265; angle <= 90; angle += 17.5F) {
        const CPoint direction = CAngleUtil::getXY_PercentFromAngle(angle);
        EXPECT_NEAR(CAngleUtil::getAngle(CPoint(), direction), angle, 1e-3) << angle;
    }
}
