/*
 * Pins CNumberText::formatFixed, which writes a number with a set count of decimals, for doubles
 * and for floats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Assets/Scripts/CUtility/Lang/CNumberText.h"

namespace {

using Assets::Scripts::CUtility::Lang::CNumberText;

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(CNumberTextFixed, WritesCustomFixedFormats) {
    // Ties round away from zero, so 2.5 gives 3 and -2.5 gives -3. 1.005 is stored slightly below
    // its written value yet gives 1.01, so rounding works on the short decimal digits. A carry can
    // lengthen the number, as 99.95 to 100.0, and a result of zero loses its minus sign.
    const FixedCase cases[] = {
        {1.5, 2, "1.50"},
        {-2, 2, "-2.00"},
        {2, 1, "2.0"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {3.5, 0, "4"},
        {-2.5, 0, "-3"},
        {47.4, 0, "47"},
        {99.95, 1, "100.0"},
        {9.999, 2, "10.00"},
        {-0.001, 2, "0.00"},
        {-0.0, 1, "0.0"},
        {1.005, 2, "1.01"},
        {1e20, 0, "100000000000000000000"},
        {0.0001, 3, "0.000"},
        {123456.789, 1, "123456.8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CNumberText::formatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(CNumberTextFixed, SpecialValuesAndBadDecimalCounts) {
    EXPECT_EQ(CNumberText::formatFixed(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(CNumberText::formatFixed(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
    // A negative count acts like 0 decimals.
    EXPECT_EQ(CNumberText::formatFixed(1.25, -3), "1");
    EXPECT_EQ(CNumberText::formatFixed(std::numeric_limits<double>::denorm_min(), 15), "0.000000000000000");
    EXPECT_EQ(CNumberText::formatFixed(std::numeric_limits<double>::max(), 0).size(), 309u);
}

TEST(CNumberTextFixed, FloatsRoundAtSevenSignificantDigits) {
    EXPECT_EQ(CNumberText::formatFixed(1.5f, 1), "1.5");
    EXPECT_EQ(CNumberText::formatFixed(2.0f, 1), "2.0");
    EXPECT_EQ(CNumberText::formatFixed(0.1f, 2), "0.10");
    EXPECT_EQ(CNumberText::formatFixed(2.345f, 2), "2.35");  // 2.345f is 2.34499991..., 7 digits give 2.345
    EXPECT_EQ(CNumberText::formatFixed(-7.25f, 1), "-7.3");
    // Seven digits of 12345678 are 1234568, and a zero fills the last place, even with no decimals
    // asked for.
    EXPECT_EQ(CNumberText::formatFixed(12345678.0f, 0), "12345680");
}

}  // namespace
