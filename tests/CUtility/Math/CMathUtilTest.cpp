/*
 * Checks the static helpers of CMathUtil against values worked out by hand. The digit cases run
 * through tables whose rows sit on the edges: exact halves, negative values, place counts that
 * leave the value alone, and scales that would overflow a float. The other tests cover
 * degree-based trigonometry, distance, near equality and a floor that is held inside the int
 * range. No state is shared, so the tests can run in any order.
 */
#include "Assets/Scripts/CUtility/Math/CMathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>

using Assets::Scripts::CUtility::Math::CMathUtil;

namespace {

// One row of the round and floor tables. The expected value is compared with EXPECT_FLOAT_EQ,
// which lets results differ by up to four units in the last place.
struct DigitsCase {
    float value;
    int places;
    float expected;
};

std::string describe(const DigitsCase& pCase) {
    return std::to_string(pCase.value) + " to " + std::to_string(pCase.places) + " places";
}

}  // namespace

TEST(CMathUtil, RoundScalesInFloatAndSendsHalvesToTheEvenNeighbour) {
    // Nine is the last place count that scales: 10^9 fits in 32 bits, 10^10 does not. In the last
    // row 3.0e35 times 10^5 would be 3.0e40, past the float maximum of about 3.4e38.
    const DigitsCase cases[] = {
        {2.345F, 2, 2.34F},    // 234.5 goes to 234
        {2.355F, 2, 2.36F},    // 235.5 goes to 236
        {-2.345F, 2, -2.34F},  // -234.5 goes to -234
        {0.125F, 2, 0.12F},    // 12.5 goes to 12
        {0.375F, 2, 0.38F},    // 37.5 goes to 38
        {1.005F, 2, 1.0F},     // 1.005 is 1.00499999 as a float, but 100.5 after the float multiply
        {123.456F, 1, 123.5F},
        {7.0F, 3, 7.0F},
        {2.5F, 0, 2.5F},   // no places: unchanged
        {2.5F, -1, 2.5F},  // no places: unchanged
        {1.23456789F, 9, 1.23456789F},
        {1.5F, 10, 1.5F},       // beyond a 32-bit scale: unchanged
        {3.0e35F, 5, 3.0e35F},  // the scaled value would overflow: unchanged
    };
    for (const DigitsCase& c : cases) {
        EXPECT_FLOAT_EQ(CMathUtil::round(c.value, c.places), c.expected) << describe(c);
    }
    // NaN equals nothing, itself included, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(CMathUtil::round(std::numeric_limits<float>::quiet_NaN(), 2)));
}

TEST(CMathUtil, FloorCutsTowardMinusInfinity) {
    // Negative values move away from zero: -2.341 scales to -234.1, floors to -235 and comes back
    // as -2.35. With zero places 5.7 stays 5.7 and does not become 5.
    const DigitsCase cases[] = {
        {2.399F, 2, 2.39F}, {-2.341F, 2, -2.35F}, {2.3F, 1, 2.3F},  // 23.0 after the float multiply
        {5.75F, 1, 5.7F},   {5.7F, 0, 5.7F},      {-0.01F, 1, -0.1F}, {3.0e35F, 5, 3.0e35F},
    };
    for (const DigitsCase& c : cases) {
        EXPECT_FLOAT_EQ(CMathUtil::floor(c.value, c.places), c.expected) << describe(c);
    }
}

TEST(CMathUtil, TrigonometryTakesAndGivesDegrees) {
    // An absolute tolerance is needed because pi is not exact in a double: the sine of 180 degrees
    // comes out near 1e-16, which a comparison by last places would not accept as 0.
    constexpr double kTolerance = 1e-12;
    EXPECT_NEAR(CMathUtil::sin(0), 0, kTolerance);
    EXPECT_NEAR(CMathUtil::sin(30), 0.5, kTolerance);
    EXPECT_NEAR(CMathUtil::sin(90), 1, kTolerance);
    EXPECT_NEAR(CMathUtil::sin(180), 0, kTolerance);
    EXPECT_NEAR(CMathUtil::sin(-90), -1, kTolerance);
    EXPECT_NEAR(CMathUtil::cos(0), 1, kTolerance);
    EXPECT_NEAR(CMathUtil::cos(60), 0.5, kTolerance);
    EXPECT_NEAR(CMathUtil::cos(90), 0, kTolerance);
    EXPECT_NEAR(CMathUtil::cos(180), -1, kTolerance);
    EXPECT_NEAR(CMathUtil::cos(360), 1, kTolerance);

    EXPECT_DOUBLE_EQ(CMathUtil::toRadians(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(CMathUtil::toRadians(-90), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(CMathUtil::toAngle(std::numbers::pi), 180);
    EXPECT_DOUBLE_EQ(CMathUtil::toAngle(std::numbers::pi / 4), 45);
    EXPECT_NEAR(CMathUtil::asin(0.5), 30, kTolerance);
    EXPECT_NEAR(CMathUtil::asin(-1), -90, kTolerance);
    EXPECT_TRUE(std::isnan(CMathUtil::asin(2)));
}

TEST(CMathUtil, LengthAndNearEquality) {
    EXPECT_FLOAT_EQ(CMathUtil::getLength(0, 0, 3, 4), 5);
    EXPECT_FLOAT_EQ(CMathUtil::getLength(1, 1, -2, -3), 5);
    EXPECT_FLOAT_EQ(CMathUtil::getLength(2, 2, 2, 2), 0);
    // The difference of extreme coordinates does not overflow.
    EXPECT_FLOAT_EQ(CMathUtil::getLength(-3e38F, 0, 3e38F, 0), std::numeric_limits<float>::infinity());
    // The squared difference, 4e76, does not fit in a float although the length does, so the
    // squares must not be held in float.
    EXPECT_FLOAT_EQ(CMathUtil::getLength(-1e38F, 0, 1e38F, 0), 2e38F);

    EXPECT_FALSE(CMathUtil::isFloatNearEqual(1.0F, 1.02F));
    EXPECT_TRUE(CMathUtil::isFloatNearEqual(1.0F, 1.005F));
    EXPECT_TRUE(CMathUtil::isFloatNearEqual(1.005F, 1.0F));
    // The limit itself is outside: a difference of exactly 0.5 is not near with a tolerance of
    // 0.5.
    EXPECT_FALSE(CMathUtil::isFloatNearEqual(1.0F, 1.5F, 0.5F));
    EXPECT_TRUE(CMathUtil::isFloatNearEqual(1.0F, 1.4F, 0.5F));
}

TEST(CMathUtil, IntFloorStaysInTheIntRange) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Values outside the range stop at its ends. -2147483648.5 would floor to -2147483649, one
    // below the minimum, and gives kMin; NaN has no floor and gives 0.
    const std::pair<double, std::int32_t> cases[] = {
        {2.7, 2},
        {2.0, 2},
        {-2.1, -3},
        {-0.0, 0},
        {-0.5, -1},
        {2147483647.9, kMax},
        {1e20, kMax},
        {-2147483648.0, kMin},
        {-2147483648.5, kMin},
        {-1e20, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(CMathUtil::getIntFloor(value), expected) << value;
    }
}
