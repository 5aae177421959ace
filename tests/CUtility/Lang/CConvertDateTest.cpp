/*
 * Pins how CConvert turns dates into numbers and texts and back, and how it prints time spans. The
 * date tests share a fixture that fixes the clock, because a text holding just a time takes its
 * day from the current date. Failed conversions give the zero date, which is also a valid date, so
 * the tests capture stderr to tell the two apart: the number readers report a failure there, while
 * stringToDate stays silent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"

using Assets::Scripts::CUtility::Lang::CConvert;
using Assets::Scripts::CUtility::Lang::CDateTime;
using Assets::Scripts::CUtility::Lang::CTimeSpan;

namespace {

// The parts must form a real date. fromParts gives an empty optional otherwise, and dereferencing
// that is undefined behaviour.
CDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return *CDateTime::fromParts(y, mo, d, h, mi, s, ms);
}

class CConvertDate : public testing::Test {
protected:
    void SetUp() override {
        // Noon differs from the times in the time-only rows, so "08:30:00" becoming 2024-03-07
        // 08:30 shows that the day comes from the clock and the time from the text.
        CDateTime::setClockSource([] { return at(2024, 3, 7, 12, 0, 0); });
    }
    // The clock source is static state shared by the whole process. Without this reset, later
    // tests would still see the fixed day.
    void TearDown() override { CDateTime::setClockSource({}); }
};

TEST_F(CConvertDate, NumbersAndTextsOfADate) {
    const CDateTime date = at(2024, 1, 31, 23, 59, 59, 5);
    // Each part fills its own decimal places: 2024, 01, 31, 23, 59, 59 joined give 20240131235959.
    // The 5 milliseconds have no place and are dropped.
    EXPECT_EQ(CConvert::dateToLong(date), 20240131235959);
    EXPECT_EQ(CConvert::dateToInt(date), 20240131);
    EXPECT_EQ(CConvert::toDateTimeMsString(date), "2024-01-31 23:59:59.005");
    EXPECT_EQ(CConvert::toDateTimeString(date), "2024-01-31 23:59:59");
    EXPECT_EQ(CConvert::toDateOnlyString(date), "2024-01-31");
    EXPECT_EQ(CConvert::toDateTimeMsString(CDateTime()), "0001-01-01 00:00:00.000");
    // Milliseconds are cut, not rounded.
    EXPECT_EQ(CConvert::toDateTimeMsString(*date.add(CTimeSpan(9'999))), "2024-01-31 23:59:59.005");
    // Year 1 loses its leading zeros as a number: 0001 01 01 00 00 00 becomes 10101000000, so
    // reading it back needs padding to 14 digits.
    EXPECT_EQ(CConvert::dateToLong(CDateTime()), 10101000000);
}

TEST_F(CConvertDate, LongAndIntDatesReadBackOrGiveTheZeroDateWithAnError) {
    struct Case {
        std::int64_t number;
        std::optional<CDateTime> expected;
    };
    // The refused rows cover year 0 after padding, 30 February, hour 24, a fifteenth digit and
    // negative numbers, down to the one whose sign cannot be flipped in 64 bits.
    const Case longCases[] = {
        {20240131235959, at(2024, 1, 31, 23, 59, 59)},
        {10101000000, at(1, 1, 1)},
        {1, std::nullopt},
        {20240230000000, std::nullopt},
        {20240131240000, std::nullopt},
        {120240131235959, std::nullopt},
        {-20240131235959, std::nullopt},
        {INT64_MIN, std::nullopt},
    };
    for (const auto& c : longCases) {
        testing::internal::CaptureStderr();
        const CDateTime result = CConvert::longToDate(c.number);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.expected.value_or(CDateTime())) << c.number;
        // The error text is what separates 10101000000, a genuine zero date, from 1, which gives
        // the same date as a failure.
        EXPECT_EQ(errors.empty(), c.expected.has_value()) << c.number;
    }
    testing::internal::CaptureStderr();
    CConvert::longToDate(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "CConvert.longToDate: String '00000000000001' was not recognized as a valid DateTime.\n");

    EXPECT_EQ(CConvert::intToDate(20240131), at(2024, 1, 31));
    testing::internal::CaptureStderr();
    // Unlike the long form, a short int is not padded, so a date before year 1000 does not survive
    // the trip through dateToInt.
    EXPECT_EQ(CConvert::intToDate(CConvert::dateToInt(at(999, 12, 31))), CDateTime());  // 9991231: 7 digits
    EXPECT_EQ(CConvert::intToDate(2024131), CDateTime());
    EXPECT_EQ(CConvert::intToDate(-20240131), CDateTime());
    EXPECT_EQ(CConvert::intToDate(20241301), CDateTime());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("CConvert.intToDate: String '2024131'"),
              std::string::npos);
}

TEST_F(CConvertDate, StringToDateChoosesTheFormatByTheFirstPatternFound) {
    struct Case {
        std::optional<std::string_view> text;
        CDateTime expected;
    };
    const CDateTime zero;
    // A pattern found anywhere in the text picks the format, then the whole trimmed text must fit
    // it. "12024-01-31" contains a date but has an extra digit in front, so it gives the zero
    // date.
    const Case cases[] = {
        {std::nullopt, zero},
        {"", zero},
        {"   ", zero},
        {"2024-01-31", at(2024, 1, 31)},
        {"  2024-01-31 \n", at(2024, 1, 31)},
        {"\xE3\x80\x80"
         "2024-01-31\xC2\xA0",
         at(2024, 1, 31)},  // ideographic and no-break spaces
        {"2024-01-31 23:59:59", at(2024, 1, 31, 23, 59, 59)},
        {"2024-01-31 23:59:59.250", at(2024, 1, 31, 23, 59, 59, 250)},
        {"0001-01-01 00:00:00.000", zero},
        {"9999-12-31 23:59:59.999", at(9999, 12, 31, 23, 59, 59, 999)},
        {"08:30:00", at(2024, 3, 7, 8, 30)},
        {"08:30:00.125", at(2024, 3, 7, 8, 30, 0, 125)},
        // Found pattern, but the whole text does not follow its format.
        {"2024-1-31", zero},
        {"2024-01-31 8:30:00", zero},
        {"2024-01-31 08:30", zero},
        {"2024-01-31 23:59:59,250", zero},
        {"12024-01-31", zero},
        {"8:30:00", zero},
        {"x08:30:00", zero},
        // Valid form, invalid date or time.
        {"2024-02-30", zero},
        {"2023-02-29", zero},
        {"0000-01-01", zero},
        {"24:00:00", zero},
        {"2024-01-31 23:60:00", zero},
        // No pattern at all.
        {"hello", zero},
        {"20240131", zero},
        {"2024/01/31", zero},
    };
    testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        EXPECT_EQ(CConvert::stringToDate(c.text), c.expected) << c.text.value_or("(absent)");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(CConvertDate, HugeTextsAreNoDateAndCostLittle) {
    const std::string digits(1'000'000, '1');
    // This makes 550,000 characters in which the first date is found at once but the text as a
    // whole fits no format.
    const std::string manyDates = [] {
        std::string text;
        for (int i = 0; i < 50'000; ++i) {
            text += "2024-01-31 ";
        }
        return text;
    }();
    testing::internal::CaptureStderr();
    EXPECT_EQ(CConvert::stringToDate(digits), CDateTime());
    EXPECT_EQ(CConvert::stringToDate(manyDates), CDateTime());
    EXPECT_EQ(CConvert::stringToDate(std::string(100'000, ' ') + "2024-01-31"), at(2024, 1, 31));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(CConvertDate, WrittenDatesReadBack) {
    // Each part is non-zero, so each shorter text form visibly loses something: first the 456
    // milliseconds, then the whole time.
    const CDateTime date = at(2024, 12, 31, 1, 2, 3, 456);
    EXPECT_EQ(CConvert::stringToDate(CConvert::toDateTimeMsString(date)), date);
    EXPECT_EQ(CConvert::stringToDate(CConvert::toDateTimeString(date)), at(2024, 12, 31, 1, 2, 3));
    EXPECT_EQ(CConvert::stringToDate(CConvert::toDateOnlyString(date)), at(2024, 12, 31));
    EXPECT_EQ(CConvert::longToDate(CConvert::dateToLong(date)), at(2024, 12, 31, 1, 2, 3));
}

TEST(CConvertTimeSpan, MinutesSecondsAndMillisecondsOnly) {
    struct Case {
        CTimeSpan span;
        const char* text;
        const char* msText;
    };
    const std::int64_t second = CDateTime::TicksPerSecond;
    // Hours and sign are left out and milliseconds are cut. INT64_MIN has no positive counterpart
    // in 64 bits; its size is 922337203685.477 seconds, which leaves 2885 seconds past the last
    // full hour, or 48:05.
    const Case cases[] = {
        {CTimeSpan(5 * 60 * second + 7 * second + 250 * CDateTime::TicksPerMillisecond), "05:07",
         "05:07.250"},
        {CTimeSpan(3600 * second + 5 * 60 * second + 7 * second), "05:07", "05:07.000"},
        {CTimeSpan(0), "00:00", "00:00.000"},
        {CTimeSpan(59 * 60 * second + 59 * second + 9999999), "59:59", "59:59.999"},
        {CTimeSpan(-65 * second - 5 * CDateTime::TicksPerMillisecond), "01:05", "01:05.005"},
        {CTimeSpan(INT64_MIN), "48:05", "48:05.477"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CConvert::timeSpanToString(c.span), c.text);
        EXPECT_EQ(CConvert::timeSpanToMsString(c.span), c.msText);
    }
}

}  // namespace
