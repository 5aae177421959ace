// CPointInt and CLocationInt: the same contract, each equal only to its own class.
#include "Assets/Scripts/CUtility/Data/CPointInt.h"

#include <gtest/gtest.h>

#include <concepts>
#include <limits>
#include <unordered_set>

#include "Assets/Scripts/CUtility/Data/CLocationInt.h"

using Assets::Scripts::CUtility::Data::CLocationInt;
using Assets::Scripts::CUtility::Data::CPointInt;

// Fails the build if an implicit conversion or a shared comparison operator ever lets the two
// classes be compared.
static_assert(!std::equality_comparable_with<CPointInt, CLocationInt>,
              "a CPointInt never equals a CLocationInt");

// Each typed test below runs once per class in CIntPairTypes, with that class as TypeParam, so
// both must offer the same constructors, fields and hash.
template <class T>
class CIntPairTest : public testing::Test {};

using CIntPairTypes = testing::Types<CPointInt, CLocationInt>;
TYPED_TEST_SUITE(CIntPairTest, CIntPairTypes);

TYPED_TEST(CIntPairTest, EqualCoordinatesMeanEqualObjectsAndHashes) {
    const TypeParam a(3, -7);
    const TypeParam b(3, -7);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.getHashCode(), b.getHashCode());
    EXPECT_EQ(std::hash<TypeParam>{}(a), std::hash<TypeParam>{}(b));
    EXPECT_FALSE(a == TypeParam(-7, 3));
    EXPECT_FALSE(a == TypeParam(3, 7));
    EXPECT_EQ(TypeParam().X, 0);
    EXPECT_EQ(TypeParam().Y, 0);
}

// The hash is X ^ Y: 3 ^ 5 is 011 ^ 101 = 110, which is 6, and equal coordinates cancel to 0.
TYPED_TEST(CIntPairTest, HashIsXorOfTheCoordinates) {
    EXPECT_EQ(TypeParam(3, 5).getHashCode(), 6);
    EXPECT_EQ(TypeParam(5, 3).getHashCode(), 6);  // swapped coordinates collide but stay unequal
    EXPECT_EQ(TypeParam(9, 9).getHashCode(), 0);
    EXPECT_EQ(TypeParam(-1, 0).getHashCode(), -1);
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // XOR with -1 flips every bit, which turns the lowest int into the highest.
    EXPECT_EQ(TypeParam(kMin, -1).getHashCode(), std::numeric_limits<std::int32_t>::max());

    // (3, 5) and (5, 3) share the hash code 6, so equality has to keep them apart; the repeated
    // (3, 5) is dropped, which leaves 2.
    std::unordered_set<TypeParam> set{TypeParam(3, 5), TypeParam(5, 3), TypeParam(3, 5)};
    EXPECT_EQ(set.size(), 2U);
    EXPECT_EQ(set.count(TypeParam(5, 3)), 1U);
}
