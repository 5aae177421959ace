/*
 * Checks that a point's float coordinates start at zero or take the values given to the
 * constructor.
 */
#include "Assets/Scripts/CUtility/Data/CPoint.h"

#include <gtest/gtest.h>

using Assets::Scripts::CUtility::Data::CPoint;

TEST(CPoint, StartsAtTheOriginOrAtTheGivenCoordinates) {
    const CPoint origin;
    EXPECT_EQ(origin.X, 0);
    EXPECT_EQ(origin.Y, 0);
    const CPoint point(1.5F, -2.25F);
    EXPECT_EQ(point.X, 1.5F);
    EXPECT_EQ(point.Y, -2.25F);
}
