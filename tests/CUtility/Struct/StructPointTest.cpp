/*
 * Checks that a point starts at zero, is copied by value, and equals another only when both X and
 * Y agree.
 */
#include "Assets/Scripts/CUtility/Struct/StructPoint.h"

#include <gtest/gtest.h>

using Assets::Scripts::CUtility::Struct::StructPoint;

TEST(StructPoint, IsAZeroedValuePair) {
    StructPoint point;
    EXPECT_EQ(point.X, 0);
    EXPECT_EQ(point.Y, 0);
    StructPoint copy = point;
    copy.X = 1.5F;
    EXPECT_EQ(point.X, 0);
    EXPECT_EQ((StructPoint{1.5F, 0}), copy);
    EXPECT_FALSE((StructPoint{1.5F, 2}) == copy);
}
