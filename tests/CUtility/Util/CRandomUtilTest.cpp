/*
 * Checks the bounds, error output, repeatability and shuffling of CRandomUtil. The random source
 * is shared static state: setSeed starts a sequence and later draws move it on, so a test seeds it
 * before it relies on drawn values. Range tests draw thousands of values from a fixed seed and
 * judge their extremes and counts, which gives the same result in each run. Shuffle tests reseed
 * to replay the same draws and compare the outcomes.
 */
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/CUtility/Collections/CList.h"

using Assets::Scripts::CUtility::Collections::CList;
using Assets::Scripts::CUtility::Util::CRandomUtil;

namespace {

constexpr int kDraws = 20000;
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Reseeds the shared source and takes eight draws below 1000. The source is left just after the
// eighth draw, so a caller that needs a known position must seed again.
std::vector<std::int32_t> drawSequence(std::uint64_t pSeed) {
    CRandomUtil::setSeed(pSeed);
    std::vector<std::int32_t> values;
    for (int i = 0; i < 8; ++i) {
        values.push_back(CRandomUtil::next(1000));
    }
    return values;
}

std::vector<int> iota(int pCount) {
    std::vector<int> values(static_cast<std::size_t>(pCount));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

}  // namespace

TEST(CRandomUtil, WholeNumberRangesKeepTheirBoundsAndReachEveryValue) {
    CRandomUtil::setSeed(1);
    struct Case {
        std::int32_t min;
        std::int32_t max;
        bool include;
    };
    const Case cases[] = {{1, 4, false}, {1, 4, true},  {-3, 3, false},
                          {-3, 3, true}, {0, 1, false}, {7, 7, true}};
    for (const Case& c : cases) {
        // The map is sorted, so its first and last keys are the extremes drawn. If its size also
        // equals the width of the range, no value in between was missed.
        std::map<std::int32_t, int> seen;
        for (int i = 0; i < kDraws; ++i) {
            const std::int32_t value =
                c.include ? CRandomUtil::getInt_Include(c.min, c.max) : CRandomUtil::getInt(c.min, c.max);
            ++seen[value];
        }
        // An exclusive upper bound lowers the largest possible value by one: {1, 4, false} must
        // give 1 to 3, three distinct values, and {1, 4, true} must give 1 to 4. The rows {0, 1,
        // false} and {7, 7, true} leave a single possible value.
        const std::int32_t last = c.include ? c.max : c.max - 1;
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + (c.include ? " included" : ""));
        EXPECT_EQ(seen.begin()->first, c.min);
        EXPECT_EQ(seen.rbegin()->first, last);
        EXPECT_EQ(static_cast<std::int32_t>(seen.size()), last - c.min + 1);
    }
}

TEST(CRandomUtil, SingleBoundAndUnboundedDrawsStayBelowTheirLimit) {
    CRandomUtil::setSeed(2);
    std::array<int, 4> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const std::int32_t value = CRandomUtil::next(4);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 4);
        ++counts[static_cast<std::size_t>(value)];
        const std::int32_t any = CRandomUtil::getInt();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, kIntMax);
    }
    for (int count : counts) {
        // With 20000 draws over four values, each count should be near 5000 and may differ by 500.
        // That is about eight standard deviations, so an even source passes easily while a skewed
        // one fails.
        EXPECT_NEAR(count, kDraws / 4, kDraws / 40);
    }
    // A limit of 0 leaves no value below it, yet it counts as valid and gives 0, unlike a negative
    // limit.
    EXPECT_EQ(CRandomUtil::next(0), 0);
    EXPECT_EQ(CRandomUtil::next(1), 0);
}

TEST(CRandomUtil, FullWidthRangesDoNotOverflow) {
    CRandomUtil::setSeed(3);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t wide = CRandomUtil::next(kIntMin, kIntMax);
        EXPECT_LT(wide, kIntMax);
        // This range holds 2^32 values, one more than a 32-bit unsigned count can express, so its
        // width has to be worked out in a wider type.
        const std::int32_t all = CRandomUtil::getInt_Include(kIntMin, kIntMax);
        sawNegative = sawNegative || all < 0;
        sawPositive = sawPositive || all > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
    // Adding one to the upper bound to make it inclusive would overflow here if done in 32 bits.
    EXPECT_EQ(CRandomUtil::getInt_Include(kIntMax, kIntMax), kIntMax);
    EXPECT_EQ(CRandomUtil::getInt_Include(kIntMin, kIntMin), kIntMin);
}

TEST(CRandomUtil, InvalidBoundsWriteAnErrorAndGiveTheLowerBound) {
    // Each row pairs a draw with the value it must return and the exact text it must write to
    // stderr. The getInt row expects the message to name next, so the wording is shared between
    // the two calls.
    const std::vector<std::pair<std::function<std::int32_t()>, std::pair<std::int32_t, std::string>>> cases =
        {
            {[] { return CRandomUtil::next(-1); }, {0, "CRandomUtil.next: pMaxValue -1 is negative\n"}},
            {[] { return CRandomUtil::getInt(5, 3); },
             {5, "CRandomUtil.next: pMinValue 5 is above pMaxValue 3\n"}},
            {[] { return CRandomUtil::getInt_Include(5, 3); },
             {5, "CRandomUtil.getInt_Include: pMinValue 5 is above pMaxValue_Include 3\n"}},
        };
    for (const auto& [draw, expected] : cases) {
        testing::internal::CaptureStderr();
        const std::int32_t value = draw();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected.second);
        EXPECT_EQ(value, expected.first);
    }
    // Equal bounds are not an error even with an exclusive maximum: next(9, 9) gives 9 and writes
    // nothing.
    testing::internal::CaptureStderr();
    EXPECT_EQ(CRandomUtil::next(9, 9), 9);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(CRandomUtil, FloatsLieBetweenTheBoundsInEitherOrderAndExcludeTheLarger) {
    CRandomUtil::setSeed(4);
    // Both start outside the range under test, so the first draw replaces them.
    float lowest = 100;
    float highest = -100;
    for (int i = 0; i < kDraws; ++i) {
        // The bounds are passed larger first. 15 must still be reachable and 18 must stay
        // excluded.
        const float value = CRandomUtil::getFloat(18, 15);
        ASSERT_GE(value, 15.0F);
        ASSERT_LT(value, 18.0F);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float negative = CRandomUtil::getFloat(-6, 6);
        ASSERT_GE(negative, -6.0F);
        ASSERT_LT(negative, 6.0F);
    }
    // The draws span a width of 3, so a band of 0.01 at either end expects about 67 of the 20000
    // values. Missing one entirely would mean that the range is not filled to its edges.
    EXPECT_LT(lowest, 15.01F);
    EXPECT_GT(highest, 17.99F);

    // Narrowing a draw close to the upper bound must not land on it.
    const float justAbove = std::nextafter(1.0F, 2.0F);
    // The two bounds are neighbouring floats, so 1.0 is the sole value in the range. A wider
    // intermediate result above their midpoint would round up to the excluded bound when narrowed.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(CRandomUtil::getFloat(1.0F, justAbove), 1.0F);
    }
    EXPECT_EQ(CRandomUtil::getFloat(2.5F, 2.5F), 2.5F);
}

TEST(CRandomUtil, TheSameSeedGivesTheSameSequence) {
    const auto first = drawSequence(42);
    // Eight draws have been made by now, so the seed reported is the one that was set, not a state
    // that moves with the draws.
    EXPECT_EQ(CRandomUtil::getSeed(), 42U);
    EXPECT_EQ(drawSequence(42), first);
    EXPECT_NE(drawSequence(43), first);

    // Pinned: a seed must give these numbers on every platform and build.
    EXPECT_EQ(first, (std::vector<std::int32_t>{926, 209, 435, 755, 957, 946, 100, 271}));
    CRandomUtil::setSeed(2024);
    // These three checks depend on their order, because each draw continues where the one before
    // stopped.
    EXPECT_EQ(CRandomUtil::next(), 330561241);
    EXPECT_EQ(CRandomUtil::getInt_Include(1, 4), 1);
    EXPECT_FLOAT_EQ(CRandomUtil::getFloat(0, 1), 0.90138549F);
}

TEST(CRandomUtil, ShuffleIsAPermutationMadeBySwapsFromTheTop) {
    const std::vector<int> original = iota(50);

    // The documented walk: for m from n down to 2, swap m - 1 with next(m).
    CRandomUtil::setSeed(7);
    std::vector<int> expected = original;
    // Swapping in the same order as the shuffle consumes the same draws. The first step swaps
    // index 49 with one of 0 to 49, possibly itself. The walk ends at 2 because a single remaining
    // item has nowhere to go.
    for (int m = 50; m >= 2; --m) {
        std::swap(expected[static_cast<std::size_t>(m - 1)],
                  expected[static_cast<std::size_t>(CRandomUtil::next(m))]);
    }

    CRandomUtil::setSeed(7);
    std::vector<int> array = original;
    CRandomUtil::shuffle(&array);
    EXPECT_EQ(array, expected);
    EXPECT_NE(array, original);
    EXPECT_TRUE(std::is_permutation(array.begin(), array.end(), original.begin()));

    // Seed 7 is set again before each container, so the vector, the CList and the span over a
    // fixed array must all end in the one expected order.
    CRandomUtil::setSeed(7);
    CList<int> list(original.begin(), original.end());
    CRandomUtil::shuffle(&list);
    EXPECT_TRUE(std::equal(list.begin(), list.end(), expected.begin(), expected.end()));

    CRandomUtil::setSeed(7);
    std::array<int, 50> fixed{};
    std::copy(original.begin(), original.end(), fixed.begin());
    CRandomUtil::shuffle(std::span<int>(fixed));
    EXPECT_TRUE(std::equal(fixed.begin(), fixed.end(), expected.begin(), expected.end()));
}

TEST(CRandomUtil, ShuffleTimesRepeatsAndAbsentOrTinyListsAreLeftAlone) {
    const std::vector<int> original = iota(20);
    CRandomUtil::setSeed(9);
    CList<int> once(original.begin(), original.end());
    // The source is not reseeded between these rounds, so they use up the same run of draws as one
    // call with a count of 3.
    for (int i = 0; i < 3; ++i) {
        CRandomUtil::shuffle(&once);
    }
    CRandomUtil::setSeed(9);
    CList<int> thrice(original.begin(), original.end());
    CRandomUtil::shuffle(&thrice, 3);
    EXPECT_EQ(thrice, once);
    CRandomUtil::shuffle(&thrice, 0);
    CRandomUtil::shuffle(&thrice, -2);
    EXPECT_EQ(thrice, once);

    // The casts choose the overload, since a bare nullptr does not tell which list type is meant.
    // Nothing is asserted: the calls just have to return.
    CRandomUtil::shuffle(static_cast<std::vector<int>*>(nullptr));
    CRandomUtil::shuffle(static_cast<CList<int>*>(nullptr));
    CRandomUtil::shuffle(static_cast<CList<int>*>(nullptr), 4);

    // Lists of 0 or 1 item draw nothing from the source.
    CRandomUtil::setSeed(11);
    std::vector<int> single{5};
    std::vector<int> empty;
    CRandomUtil::shuffle(&single);
    CRandomUtil::shuffle(&empty);
    // If either tiny shuffle had taken a draw, this would be a later number of seed 11 and would
    // differ from the first one, read below.
    const std::int32_t afterTiny = CRandomUtil::next();
    CRandomUtil::setSeed(11);
    EXPECT_EQ(CRandomUtil::next(), afterTiny);
    EXPECT_EQ(single, std::vector<int>{5});
}

TEST(CRandomUtil, ShuffleReachesEveryOrderEvenly) {
    CRandomUtil::setSeed(12);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> items{0, 1, 2};
        CRandomUtil::shuffle(&items);
        ++orders[items];
    }
    ASSERT_EQ(orders.size(), 6U);
    for (const auto& [order, count] : orders) {
        // Three items have six orders, so 6000 shuffles should give each about 1000. The tolerance
        // of 120 is roughly four standard deviations, tight enough to expose a shuffle that
        // favours some orders.
        EXPECT_NEAR(count, 1000, 120);
    }
}
