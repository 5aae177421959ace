/*
 * Pins the numeric side of CConvert: reading integers and floating values from a CValue, range
 * checks, rounding, and the text written for doubles and floats. A conversion that fails returns
 * the caller's default and writes one line to stderr, while an absent value returns the default
 * silently. Most tests therefore check both the result and the captured error text, using a
 * default that no successful row produces. The last test ties writing and reading together by
 * sending random bit patterns through both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"

using Assets::Scripts::CUtility::Lang::CConvert;
using Assets::Scripts::CUtility::Lang::CValue;

namespace {

// Runs the action and returns what it wrote to stderr. GoogleTest allows one stderr capture at a
// time, so the action must not start its own.
std::string captureErrors(const std::function<void()>& pAction) {
    testing::internal::CaptureStderr();
    pAction();
    return testing::internal::GetCapturedStderr();
}

struct IntTextCase {
    const char* text;
    std::int32_t expected;  // -999 stands for "the default, with an error line"
};

class ToIntFromText : public testing::TestWithParam<IntTextCase> {};

TEST_P(ToIntFromText, ParsesOrGivesTheDefaultWithAnError) {
    const auto& c = GetParam();
    std::int32_t result = 0;
    // The default doubles as the failure mark, so a row whose text really reads as -999 would be
    // judged wrongly.
    const std::string errors = captureErrors([&] { result = CConvert::toInt(CValue(c.text), -999); });
    EXPECT_EQ(result, c.expected) << '"' << c.text << '"';
    EXPECT_EQ(errors.empty(), c.expected != -999) << errors;
}

// White space around the number, one leading sign and leading zeros are accepted. Group commas,
// exponents, hex and a gap after the sign are not. The rows on both sides of the 32-bit limits
// show that one step too far is an error and does not wrap.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToIntFromText,
    testing::Values(IntTextCase{"12", 12}, IntTextCase{"  12 ", 12}, IntTextCase{"\t-12\r\n", -12},
                    IntTextCase{"+7", 7}, IntTextCase{"00012", 12}, IntTextCase{"-0", 0},
                    IntTextCase{"2147483647", 2147483647}, IntTextCase{"-2147483648", INT32_MIN},
                    IntTextCase{"2147483648", -999}, IntTextCase{"-2147483649", -999},
                    IntTextCase{"999999999999999999999999", -999}, IntTextCase{"1.5", -999},
                    IntTextCase{"1,000", -999}, IntTextCase{"1e3", -999}, IntTextCase{"- 5", -999},
                    IntTextCase{"+-5", -999}, IntTextCase{"5-", -999}, IntTextCase{"0x10", -999},
                    IntTextCase{"", -999}, IntTextCase{"   ", -999}, IntTextCase{"-", -999},
                    IntTextCase{"1 2", -999}, IntTextCase{"\xEF\xBC\x91", -999}));

TEST(CConvertNumber, ErrorLinesNameTheOperationAndTheFailure) {
    EXPECT_EQ(captureErrors([] { CConvert::toInt(CValue("1.5")); }),
              "CConvert.toInt: The input string '1.5' was not in a correct format.\n");
    EXPECT_EQ(captureErrors([] { CConvert::toShort(CValue(40000)); }),
              "CConvert.toShort: Value was either too large or too small for an Int16.\n");
    EXPECT_EQ(captureErrors([] { CConvert::toByte(CValue(-1)); }),
              "CConvert.toByte: Value was either too large or too small for an unsigned byte.\n");
    EXPECT_EQ(captureErrors([] {
                  CConvert::toInt(CValue(*Assets::Scripts::CUtility::Lang::CDateTime::fromParts(2024, 1, 1)));
              }),
              "CConvert.toInt: Invalid cast from 'System.DateTime' to 'System.Int32'.\n");
    // An untrusted text stays on one line and is cut short.
    const std::string line = captureErrors([] { CConvert::toInt(CValue("a\nb" + std::string(200, 'x'))); });
    // The first line break found is also the last character, which proves there is just one.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    EXPECT_NE(line.find("'a?bxxx"), std::string::npos);
    EXPECT_NE(line.find("...'"), std::string::npos);
    EXPECT_LT(line.size(), 150u);
}

TEST(CConvertNumber, AbsentGivesTheDefaultSilently) {
    // A default-made value, nullopt and a null char pointer all count as absent. An empty string
    // does not: it is a text that fails to parse and leaves an error line.
    const std::string errors = captureErrors([] {
        EXPECT_EQ(CConvert::toInt(CValue(), 7), 7);
        EXPECT_EQ(CConvert::toLong(CValue(std::nullopt), -3), -3);
        EXPECT_EQ(CConvert::toDouble(CValue(static_cast<const char*>(nullptr)), 2.5), 2.5);
        EXPECT_EQ(CConvert::toByte(CValue()), 0);
        EXPECT_EQ(CConvert::toString(CValue(), "none"), "none");
        EXPECT_TRUE(CConvert::objectToBool(CValue(), true));
    });
    EXPECT_EQ(errors, "");
}

TEST(CConvertNumber, WidthsAreRangeCheckedNeverWrapped) {
    struct Case {
        CValue value;
        int byteResult, sbyteResult, shortResult;
    };
    // 1000 marks the default (an error).
    const Case cases[] = {
        {CValue(255), 255, 1000, 255},
        {CValue(256), 1000, 1000, 256},
        {CValue(-1), 1000, -1, -1},
        {CValue(-128), 1000, -128, -128},
        {CValue(-129), 1000, 1000, -129},
        {CValue(40000), 1000, 1000, 1000},
        {CValue(-32768), 1000, 1000, -32768},
        {CValue("300"), 1000, 1000, 300},
        {CValue("-0"), 0, 0, 0},
        {CValue(std::uint64_t{18446744073709551615u}), 1000, 1000, 1000},
        {CValue(true), 1, 1, 1},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        // The defaults 77 and 7777 must stay different from each real result in the table, or a
        // failure would pass for a success.
        const int b = CConvert::toByte(c.value, 77);
        const int sb = CConvert::toSByte(c.value, 77);
        const int s = CConvert::toShort(c.value, 7777);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(b, c.byteResult == 1000 ? 77 : c.byteResult) << CConvert::toString(c.value);
        EXPECT_EQ(sb, c.sbyteResult == 1000 ? 77 : c.sbyteResult) << CConvert::toString(c.value);
        EXPECT_EQ(s, c.shortResult == 1000 ? 7777 : c.shortResult) << CConvert::toString(c.value);
    }
    testing::internal::CaptureStderr();
    // Cut to 32 bits, 3,000,000,000 would become -1294967296, so 0 proves that the default was
    // used.
    EXPECT_EQ(CConvert::toInt(CValue(std::int64_t{3'000'000'000})), 0);
    EXPECT_EQ(CConvert::toInt(CValue(std::uint32_t{4'000'000'000u})), 0);
    EXPECT_EQ(CConvert::toLong(CValue(std::numeric_limits<std::uint64_t>::max())), 0);
    EXPECT_EQ(CConvert::toLong(CValue("9223372036854775807")), INT64_MAX);
    EXPECT_EQ(CConvert::toLong(CValue("-9223372036854775808")), INT64_MIN);
    EXPECT_EQ(CConvert::toLong(CValue("9223372036854775808")), 0);
    EXPECT_EQ(CConvert::toLong(CValue(std::int8_t{-5})), -5);
    testing::internal::GetCapturedStderr();
}

TEST(CConvertNumber, FloatingToIntegerRoundsHalvesToEven) {
    struct Case {
        double value;
        std::int64_t expected;
    };
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A double can still hold a
    // half at 1e15, so the last row is a true tie as well.
    const Case cases[] = {
        {2.5, 2}, {3.5, 4},    {-2.5, -2},  {-3.5, -4}, {0.5, 0},
        {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {1e15 + 0.5, 1'000'000'000'000'000}};
    for (const auto& c : cases) {
        EXPECT_EQ(CConvert::toLong(CValue(c.value)), c.expected) << c.value;
    }
    EXPECT_EQ(CConvert::toInt(CValue(2.5f)), 2);
    EXPECT_EQ(CConvert::toInt(CValue(3.5f)), 4);
    // The range is checked after rounding. 254.5 rounds to 254 and fits, while 255.5 further down
    // rounds to 256 and gives the default.
    EXPECT_EQ(CConvert::toByte(CValue(254.5)), 254);
    EXPECT_EQ(CConvert::toByte(CValue(-0.4)), 0);
    EXPECT_EQ(CConvert::toInt(CValue(2147483647.4)), INT32_MAX);
    EXPECT_EQ(CConvert::toInt(CValue(-2147483648.5)), INT32_MIN);
    // The lower 64-bit limit is a power of two and exact as a double. The same number without the
    // minus sign is one above INT64_MAX, so the limits are not symmetric here.
    EXPECT_EQ(CConvert::toLong(CValue(-9223372036854775808.0)), INT64_MIN);

    testing::internal::CaptureStderr();
    EXPECT_EQ(CConvert::toByte(CValue(255.5), 9), 9);
    EXPECT_EQ(CConvert::toInt(CValue(2147483647.5), 9), 9);
    EXPECT_EQ(CConvert::toLong(CValue(9223372036854775808.0), 9), 9);
    // NaN and infinity have no integer value and end like an overflow, with the default and an
    // error line.
    EXPECT_EQ(CConvert::toInt(CValue(std::nan("")), 9), 9);
    EXPECT_EQ(CConvert::toInt(CValue(std::numeric_limits<float>::infinity()), 9), 9);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("too large or too small for an Int32"),
              std::string::npos);
}

struct FloatTextCase {
    const char* text;
    // Compared just when ok is true; the failing rows put 0 here as a filler.
    double expected;
    bool ok;
};

class ToDoubleFromText : public testing::TestWithParam<FloatTextCase> {};

TEST_P(ToDoubleFromText, ParsesInTheInvariantCulture) {
    const auto& c = GetParam();
    testing::internal::CaptureStderr();
    const double result = CConvert::toDouble(CValue(c.text), -999.0);
    const std::string errors = testing::internal::GetCapturedStderr();
    if (!c.ok) {
        EXPECT_EQ(result, -999.0) << c.text;
        EXPECT_NE(errors, "") << c.text;
    } else if (std::isnan(c.expected)) {
        // NaN is unequal to itself, so an equality check would fail even for a correct result.
        EXPECT_TRUE(std::isnan(result)) << c.text;
    } else {
        EXPECT_EQ(result, c.expected) << c.text;
        // -0.0 equals 0.0, so the sign bit needs its own check to tell "-0" and "-1e-400" from
        // plain zero.
        EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << c.text;
        EXPECT_EQ(errors, "") << c.text;
    }
}

// Shared by the text cases below and by the later tests that read and write infinity.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Commas are skipped once a digit has come, even when doubled, but are refused at the start and
// after the point. Too small a number quietly becomes a zero that keeps its sign, whereas too
// large a number is an error and not infinity. An exponent needs at least one digit and takes no
// fraction.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToDoubleFromText,
    testing::Values(FloatTextCase{"1.5", 1.5, true}, FloatTextCase{" -1.5e3 ", -1500, true},
                    FloatTextCase{"1,234.5", 1234.5, true}, FloatTextCase{"1,,000", 1000, true},
                    FloatTextCase{".5", 0.5, true}, FloatTextCase{"5.", 5, true},
                    FloatTextCase{"+.5e-1", 0.05, true}, FloatTextCase{"1E+2", 100, true},
                    FloatTextCase{"-0", -0.0, true}, FloatTextCase{"0.1", 0.1, true},
                    FloatTextCase{"000.000", 0, true}, FloatTextCase{"1e-400", 0, true},
                    FloatTextCase{"-1e-400", -0.0, true},
                    FloatTextCase{"1.7976931348623157e308", 1.7976931348623157e308, true},
                    FloatTextCase{"Infinity", kInf, true}, FloatTextCase{" -infinity", -kInf, true},
                    FloatTextCase{"NaN", std::nan(""), true}, FloatTextCase{"1e400", 0, false},
                    FloatTextCase{"1.8e308", 0, false}, FloatTextCase{"1e99999999999999999999", 0, false},
                    FloatTextCase{"1e", 0, false}, FloatTextCase{"1e+", 0, false},
                    FloatTextCase{".", 0, false}, FloatTextCase{"", 0, false}, FloatTextCase{",5", 0, false},
                    FloatTextCase{"1.2.3", 0, false}, FloatTextCase{"1.2,3", 0, false},
                    FloatTextCase{"- 1", 0, false}, FloatTextCase{"1,5e2.0", 0, false},
                    FloatTextCase{"Inf", 0, false}, FloatTextCase{"0x1p3", 0, false}));

TEST(CConvertNumber, FloatParsesDirectlyAndChecksItsOwnRange) {
    EXPECT_EQ(CConvert::toFloat(CValue("0.1")), 0.1f);
    EXPECT_EQ(CConvert::toFloat(CValue("3.4028235e38")), std::numeric_limits<float>::max());
    EXPECT_EQ(CConvert::toFloat(CValue("1e-50")), 0.0f);
    EXPECT_EQ(CConvert::toFloat(CValue(0.1)), 0.1f);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. It lies midway between two
    // floats and goes to the even one, 16777216.
    EXPECT_EQ(CConvert::toFloat(CValue(std::int64_t{16777217})), 16777216.0f);
    // Widening keeps the float's exact value, which is not the double 0.1.
    EXPECT_EQ(CConvert::toDouble(CValue(0.1f)), static_cast<double>(0.1f));
    // An infinity that is already there passes through, while the finite 1e300 below is out of
    // range for a float and fails.
    EXPECT_TRUE(std::isinf(CConvert::toFloat(CValue(kInf))));
    testing::internal::CaptureStderr();
    EXPECT_EQ(CConvert::toFloat(CValue("3.5e38"), 1.0f), 1.0f);
    EXPECT_EQ(CConvert::toFloat(CValue(1e300), 2.0f), 2.0f);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "CConvert.toFloat: Value was either too large or too small for a Single.\n"
              "CConvert.toFloat: Value was either too large or too small for a Single.\n");
}

TEST(CConvertNumber, DoublesAreWrittenAsDotNetWritesThem) {
    struct Case {
        double value;
        const char* text;
    };
    // Digits are the fewest that read back to the same double. The rows fit this rule: the
    // exponent form starts when the whole part has more than 15 digits and also more than the
    // significant digits. So 1e15, with 16 places and one digit, becomes 1E+15, but
    // 1234567890123456 is written out. On the small side it starts below 0.0001, and the exponent
    // has at least two digits.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.5, "1.5"},
        {-123.456, "-123.456"},
        {100, "100"},
        {-60, "-60"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1.5e15, "1.5E+15"},
        {1234567890123456.0, "1234567890123456"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {-1.5e-5, "-1.5E-05"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {1e100, "1E+100"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CConvert::toString(CValue(c.value)), c.text);
    }
}

TEST(CConvertNumber, FloatsAreWrittenWithFloatDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // The same scheme with 7 in place of 15: 1e7 turns to 1E+07 while 12345678 stays plain.
    // Widening to double first would break the first row, giving 0.10000000149011612.
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f / 3.0f, "0.33333334"},
        {1234567.0f, "1234567"},
        {12345678.0f, "12345678"},
        {1e7f, "1E+07"},
        {1.5e7f, "1.5E+07"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235E+38"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {-2.5f, "-2.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CConvert::toString(CValue(c.value)), c.text);
    }
}

TEST(CConvertNumber, WrittenFloatingValuesReadBackExactly) {
    // The fixed seed gives the same sequence on each run, so a failing value can be reproduced.
    std::mt19937_64 random(20240131);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double d = 0;
        // Copying the bytes reaches bit patterns across the whole exponent range, including
        // subnormal numbers, which drawing from a numeric interval would hardly hit.
        std::memcpy(&d, &bits, sizeof d);
        // Random bits also form infinities and NaN, and NaN could not pass the equality check.
        if (!std::isfinite(d)) {
            continue;
        }
        const std::string text = CConvert::toString(CValue(d));
        ASSERT_EQ(CConvert::toDouble(CValue(text)), d) << text;
        // The upper half has the sign and leading exponent bits, so the float can be infinite or
        // NaN although the double is finite. It needs its own check.
        const auto floatBits = static_cast<std::uint32_t>(bits >> 32);
        float f = 0;
        std::memcpy(&f, &floatBits, sizeof f);
        if (std::isfinite(f)) {
            const std::string floatText = CConvert::toString(CValue(f));
            ASSERT_EQ(CConvert::toFloat(CValue(floatText)), f) << floatText;
        }
    }
}

}  // namespace
