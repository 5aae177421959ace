/*
 * Checks an integer holder that stores its number in an altered form and gives the real one back
 * through getOriginNumber and ToString. Every change has to keep the stored form and the number in
 * step, even when the sum wraps at the 32-bit limits.
 */
#include "Assets/Scripts/CUtility/Data/CBlurInt.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Assets::Scripts::CUtility::Data::CBlurInt;

// Shows the kept field.
class Inspected : public CBlurInt {
public:
    using CBlurInt::CBlurInt;
    std::int32_t kept() const { return mBlurNumber; }
};

TEST(CBlurIntTest, KeepsItsValueThroughChanges) {
    CBlurInt value(5);
    EXPECT_EQ(value.getOriginNumber(), 5);
    value.plusInt(3);
    EXPECT_EQ(value.getOriginNumber(), 8);
    EXPECT_EQ(value.ToString(), "8");
    value.plusInt(-20);
    EXPECT_EQ(value.ToString(), "-12");
    value.setToZero();
    EXPECT_EQ(value.getOriginNumber(), 0);
    EXPECT_EQ(CBlurInt().getOriginNumber(), 0);
}

TEST(CBlurIntTest, NeverHoldsThePlainValue) {
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    for (const std::int32_t number : {0, 1, -1, 5, 8, 1000000, min, max}) {
        Inspected value(number);
        EXPECT_EQ(value.getOriginNumber(), number);
        EXPECT_NE(value.kept(), number);
        // For max this wraps to min + 2, so the stored form must differ from the number after an
        // overflow too.
        value.plusInt(3);
        EXPECT_NE(value.kept(), value.getOriginNumber());
    }
    // The default constructor has to store an altered zero as well, not leave the field at 0.
    Inspected zero;
    EXPECT_NE(zero.kept(), 0);
}

TEST(CBlurIntTest, WrapsAroundLikeA32BitInt) {
    CBlurInt value(std::numeric_limits<std::int32_t>::max());
    value.plusInt(1);
    EXPECT_EQ(value.getOriginNumber(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(value.ToString(), "-2147483648");
}

}  // namespace
