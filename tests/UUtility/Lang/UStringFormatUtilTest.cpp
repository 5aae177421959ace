/*
 * Pins how a position becomes text: x and y with two decimals, z dropped.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/UUtility/Lang/UStringFormatUtil.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Lang::UStringFormatUtil;

TEST(UStringFormatUtilTest, LocationWithTwoDecimalsWithoutZ) {
    EXPECT_EQ(UStringFormatUtil::getLocationString(engine::Vector3(1.5f, -2.0f, 7.0f)), "(1.50,-2.00)");
    // 0.125 is a tie and rounds away from zero; -0.001 rounds to zero and loses its minus sign.
    EXPECT_EQ(UStringFormatUtil::getLocationString(engine::Vector3(0.125f, -0.001f, 0.0f)), "(0.13,0.00)");
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
