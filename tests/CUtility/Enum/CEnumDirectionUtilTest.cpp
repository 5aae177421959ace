/*
 * Checks that getOpposite mirrors a direction on its own axis, and that getRandomDirection draws
 * the four real directions at about equal rates.
 */
#include "Assets/Scripts/CUtility/Enum/CEnumDirectionUtil.h"

#include <gtest/gtest.h>

#include <map>

#include "Assets/Scripts/CUtility/Enum/CEnumDirection.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"

using Assets::Scripts::CUtility::Enum::CEnumDirection;
using Assets::Scripts::CUtility::Enum::CEnumDirectionUtil;
using Assets::Scripts::CUtility::Util::CRandomUtil;

TEST(CEnumDirectionUtil, OppositeSwapsEachAxisAndGivesNoneOtherwise) {
    const std::pair<CEnumDirection, CEnumDirection> cases[] = {
        {CEnumDirection::Up, CEnumDirection::Down},
        {CEnumDirection::Down, CEnumDirection::Up},
        {CEnumDirection::Left, CEnumDirection::Right},
        {CEnumDirection::Right, CEnumDirection::Left},
        {CEnumDirection::None, CEnumDirection::None},
        {static_cast<CEnumDirection>(9), CEnumDirection::None},
        {static_cast<CEnumDirection>(-1), CEnumDirection::None},
    };
    for (const auto& [direction, expected] : cases) {
        EXPECT_EQ(CEnumDirectionUtil::getOpposite(direction), expected) << static_cast<int>(direction);
    }
}

TEST(CEnumDirectionUtil, RandomDirectionIsOneOfTheFourEvenly) {
    // A fixed seed makes the random sequence repeatable from run to run.
    CRandomUtil::setSeed(5);
    std::map<CEnumDirection, int> counts;
    for (int i = 0; i < 8000; ++i) {
        ++counts[CEnumDirectionUtil::getRandomDirection()];
    }
    // A key appears in the map only once its direction is drawn, so four keys without None mean
    // that all four came up.
    ASSERT_EQ(counts.size(), 4U);
    EXPECT_EQ(counts.count(CEnumDirection::None), 0U);
    for (const auto& [direction, count] : counts) {
        // The expected count is 8000 / 4, and its standard deviation is sqrt(8000 * 0.25 * 0.75),
        // about 39, so 200 allows roughly five of them.
        EXPECT_NEAR(count, 2000, 200) << static_cast<int>(direction);
    }
}
