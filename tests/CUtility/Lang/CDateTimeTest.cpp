/*
 * Pins the CDateTime basics that the conversion tests build on: a tick count from year 1 to year
 * 9999, factories that refuse bad input with an empty optional, and a replaceable clock.
 */
#include "Assets/Scripts/CUtility/Lang/CDateTime.h"

#include <gtest/gtest.h>

using Assets::Scripts::CUtility::Lang::CDateTime;
using Assets::Scripts::CUtility::Lang::CTimeSpan;

TEST(CDateTime, ZeroDateIsYearOneJanuaryFirst) {
    const CDateTime zero;
    EXPECT_EQ(zero.ticks(), 0);
    EXPECT_EQ(zero.year(), 1);
    EXPECT_EQ(zero.month(), 1);
    EXPECT_EQ(zero.day(), 1);
    EXPECT_TRUE(zero.isZero());
}

TEST(CDateTime, PartsRoundTripAndInvalidPartsAreRefused) {
    const auto d = CDateTime::fromParts(2024, 2, 29, 23, 59, 58, 250);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->year(), 2024);
    EXPECT_EQ(d->month(), 2);
    EXPECT_EQ(d->day(), 29);
    EXPECT_EQ(d->hour(), 23);
    EXPECT_EQ(d->minute(), 59);
    EXPECT_EQ(d->second(), 58);
    EXPECT_EQ(d->millisecond(), 250);
    EXPECT_EQ(d->date(), *CDateTime::fromParts(2024, 2, 29));

    // 2023 is no leap year, so 29 February is refused and not moved to 1 March.
    EXPECT_FALSE(CDateTime::fromParts(2023, 2, 29));
    EXPECT_FALSE(CDateTime::fromParts(0, 1, 1));
    EXPECT_FALSE(CDateTime::fromParts(10000, 1, 1));
    EXPECT_FALSE(CDateTime::fromParts(2024, 13, 1));
    EXPECT_FALSE(CDateTime::fromParts(2024, 1, 1, 24));
    EXPECT_FALSE(CDateTime::fromTicks(-1));
    // Both ends are inclusive: 0 and MaxTicks are valid, one step outside is not.
    EXPECT_FALSE(CDateTime::fromTicks(CDateTime::MaxTicks + 1));
    EXPECT_EQ(CDateTime::fromTicks(CDateTime::MaxTicks)->year(), 9999);
}

TEST(CDateTime, ClockSourceCanBeReplaced) {
    const auto fixed = *CDateTime::fromParts(2024, 3, 7, 8, 30);
    CDateTime::setClockSource([fixed] { return fixed; });
    EXPECT_EQ(CDateTime::now(), fixed);
    EXPECT_EQ(CDateTime::today(), *CDateTime::fromParts(2024, 3, 7));
    // An empty function brings the real clock back, for this check and for later tests.
    CDateTime::setClockSource({});
    EXPECT_GE(CDateTime::now().year(), 2024);
}

TEST(CDateTime, AddStaysInRange) {
    const auto d = *CDateTime::fromParts(2024, 12, 31, 23, 59, 59);
    EXPECT_EQ(d.add(CTimeSpan(CDateTime::TicksPerSecond))->year(), 2025);
    // One tick before the zero date is out of range, so the result is empty and does not wrap.
    EXPECT_FALSE(CDateTime().add(CTimeSpan(-1)));
}
