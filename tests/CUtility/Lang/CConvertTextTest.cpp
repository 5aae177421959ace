/*
 * Pins how CConvert handles booleans, the default text of each kind of value, enum names, and
 * changeType. A small enum and a reflectable class are registered first, because the tests expect
 * their names in texts and messages. The forgiving calls return a default on bad input, whereas
 * changeType throws a CConvertError with a reason and a message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"

namespace Lang = Assets::Scripts::CUtility::Lang;
using Lang::CConvert;
using Lang::CConvertError;
using Lang::CDateTime;
using Lang::CValue;
using Lang::CValueKind;

namespace ConvertTextTest {

// The values leave a gap, so the tests can cast a number such as 7 that has no member name.
enum class Speed : std::int32_t { Slow = 0, Fast = 2 };

class Box : public Lang::CReflectable {
    C_REFLECTABLE(Box)
public:
    int mSize = 1;
};

}  // namespace ConvertTextTest

// This specialization has to stand before any code that would instantiate CEnumInfo for Speed, so
// it comes ahead of the tests.
template <>
struct Lang::CEnumInfo<ConvertTextTest::Speed> {
    static constexpr std::string_view fullName = "Assets.Scripts.CUtility.TestFolder.Speed";
    // Numbers and names are repeated by hand and must follow the enum: a changed value here would
    // make toString write the wrong name.
    static constexpr CEnumMember members[] = {{0, "Slow"}, {2, "Fast"}};
};

// The registered name is what toString returns for a Box and what cast errors quote, so changing
// it breaks the expected texts below.
C_REFLECT_REGISTER(ConvertTextTest::Box, "Assets.Scripts.CUtility.TestFolder.ConvertTextBox")
void ConvertTextTest::Box::describeFields(Lang::CFieldList<Box>& pFields) {
    pFields.field("mSize", &Box::mSize);
}

namespace {

TEST(CConvertBool, ObjectToBoolReadsTrueAndFalseInAnyCase) {
    struct Case {
        CValue value;
        std::optional<bool> expected;  // none: the default with an error line
    };
    // Text must be true or false in any letter case, with white space around it allowed; "1" is
    // refused. Numbers follow another rule: zero is false and the others tested are true, even
    // 0.25, which integer rounding would turn into 0.
    const Case cases[] = {
        {CValue("True"), true},
        {CValue("false"), false},
        {CValue(" TRUE "), true},
        {CValue("\tfAlSe\n"), false},
        {CValue("1"), std::nullopt},
        {CValue("yes"), std::nullopt},
        {CValue(""), std::nullopt},
        {CValue("True!"), std::nullopt},
        {CValue(0), false},
        {CValue(5), true},
        {CValue(-1), true},
        {CValue(0.0), false},
        {CValue(0.25f), true},
        {CValue(true), true},
        {CValue(*CDateTime::fromParts(2024, 1, 1)), std::nullopt},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        // Each value is converted with both defaults. A real result is the same twice, while a
        // failure follows whichever default was passed.
        const bool withFalseDefault = CConvert::objectToBool(c.value, false);
        const bool withTrueDefault = CConvert::objectToBool(c.value, true);
        const std::string errors = testing::internal::GetCapturedStderr();
        if (c.expected) {
            EXPECT_EQ(withFalseDefault, *c.expected) << CConvert::toString(c.value);
            EXPECT_EQ(withTrueDefault, *c.expected) << CConvert::toString(c.value);
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_FALSE(withFalseDefault) << CConvert::toString(c.value);
            EXPECT_TRUE(withTrueDefault) << CConvert::toString(c.value);
            EXPECT_NE(errors, "");
        }
    }
    testing::internal::CaptureStderr();
    CConvert::objectToBool(CValue("yes"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "CConvert.objectToBool: String 'yes' was not recognized as a valid Boolean.\n");
}

TEST(CConvertBool, StringToBoolKnowsItsFourTrueTextsAndNeverWrites) {
    struct Case {
        std::optional<std::string_view> text;
        bool expected;
    };
    // This reader differs from objectToBool: it does not trim, so " true" is false, and it takes
    // "1" and "00001" but not "01". Unknown or absent text is simply false, with no error line.
    const Case cases[] = {{"True", true},       {"true", true},   {"TRUE", true},   {"tRuE", true},
                          {"1", true},          {"00001", true},  {"2", false},     {"0", false},
                          {"01", false},        {" true", false}, {"False", false}, {"", false},
                          {std::nullopt, false}};
    testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        EXPECT_EQ(CConvert::stringToBool(c.text), c.expected) << c.text.value_or("(absent)");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(CConvert::boolToInt(true), 1);
    EXPECT_EQ(CConvert::boolToInt(false), 0);
    EXPECT_TRUE(CConvert::intToBool(1));
    // Just 1 counts as true here, although objectToBool takes any of the non-zero numbers tested
    // above as true.
    EXPECT_FALSE(CConvert::intToBool(2));
    EXPECT_FALSE(CConvert::intToBool(0));
}

TEST(CConvertText, EveryKindHasADefaultTextForm) {
    EXPECT_EQ(CConvert::toString(CValue(true)), "True");
    EXPECT_EQ(CConvert::toString(CValue(false)), "False");
    // The 8-bit types are character types in C++, so these rows guard against writing them as
    // letters.
    EXPECT_EQ(CConvert::toString(CValue(std::int8_t{-5})), "-5");
    EXPECT_EQ(CConvert::toString(CValue(std::uint8_t{200})), "200");
    EXPECT_EQ(CConvert::toString(CValue(std::numeric_limits<std::uint64_t>::max())), "18446744073709551615");
    EXPECT_EQ(CConvert::toString(CValue(std::numeric_limits<std::int64_t>::min())), "-9223372036854775808");
    EXPECT_EQ(CConvert::toString(CValue("as is ")), "as is ");
    // The default date text stops at seconds, so the 250 milliseconds disappear.
    EXPECT_EQ(CConvert::toString(CValue(*CDateTime::fromParts(2024, 1, 31, 23, 59, 59, 250))),
              "2024-01-31 23:59:59");
    EXPECT_EQ(CConvert::toString(CValue(std::make_shared<ConvertTextTest::Box>())),
              "Assets.Scripts.CUtility.TestFolder.ConvertTextBox");
}

TEST(CConvertText, DescribedEnumsAreWrittenByMemberName) {
    EXPECT_EQ(CConvert::toString(ConvertTextTest::Speed::Fast), "Fast");
    // Without a matching member the number itself is written.
    EXPECT_EQ(CConvert::toString(static_cast<ConvertTextTest::Speed>(7)), "7");
    // Inside a CValue an enumeration is its number.
    EXPECT_EQ(CConvert::toString(CValue(ConvertTextTest::Speed::Fast)), "2");
    EXPECT_EQ(CConvert::toInt(CValue(ConvertTextTest::Speed::Fast)), 2);
}

TEST(CConvertChangeType, ConvertsOrRaisesWithTheReason) {
    // An absent value stays absent whatever kind is asked for, and nothing is thrown.
    EXPECT_TRUE(CConvert::changeType(CValue(), CValueKind::Int).isAbsent());
    EXPECT_EQ(CConvert::changeType(CValue(" 12 "), CValueKind::Int), CValue(std::int32_t{12}));
    EXPECT_EQ(CConvert::changeType(CValue("12"), CValueKind::UShort), CValue(std::uint16_t{12}));
    EXPECT_EQ(CConvert::changeType(CValue("18446744073709551615"), CValueKind::ULong),
              CValue(std::numeric_limits<std::uint64_t>::max()));
    // The tie rounds to the even 2, as in the other integer conversions.
    EXPECT_EQ(CConvert::changeType(CValue(2.5), CValueKind::Short), CValue(std::int16_t{2}));
    EXPECT_EQ(CConvert::changeType(CValue(12), CValueKind::String), CValue("12"));
    EXPECT_EQ(CConvert::changeType(CValue(1), CValueKind::Bool), CValue(true));
    EXPECT_EQ(CConvert::changeType(CValue("1.5"), CValueKind::Float), CValue(1.5f));
    EXPECT_EQ(CConvert::changeType(CValue("2024-01-31"), CValueKind::DateTime),
              CValue(*CDateTime::fromParts(2024, 1, 31)));
    const auto box = std::make_shared<ConvertTextTest::Box>();
    // Both sides hold the same shared pointer; an object is accepted unchanged when the target
    // kind is Object.
    EXPECT_EQ(CConvert::changeType(CValue(box), CValueKind::Object), CValue(box));

    struct Failure {
        CValue value;
        CValueKind kind;
        CConvertError::Reason reason;
        const char* message;
    };
    // Format means that the text cannot be read, Overflow that a readable number does not fit, and
    // InvalidCast that the two kinds have no conversion. So "-1" to UInt is an Overflow, because
    // it is a proper number below the range. "2024-1-31" throws here, while stringToDate quietly
    // gives the zero date for it.
    const Failure failures[] = {
        {CValue("abc"), CValueKind::Int, CConvertError::Reason::Format,
         "The input string 'abc' was not in a correct format."},
        {CValue("-1"), CValueKind::UInt, CConvertError::Reason::Overflow,
         "Value was either too large or too small for a UInt32."},
        {CValue(std::int64_t{70000}), CValueKind::UShort, CConvertError::Reason::Overflow,
         "Value was either too large or too small for a UInt16."},
        {CValue("maybe"), CValueKind::Bool, CConvertError::Reason::Format,
         "String 'maybe' was not recognized as a valid Boolean."},
        {CValue("2024-1-31"), CValueKind::DateTime, CConvertError::Reason::Format,
         "String '2024-1-31' was not recognized as a valid DateTime."},
        {CValue(20240131), CValueKind::DateTime, CConvertError::Reason::InvalidCast,
         "Invalid cast from 'System.Int32' to 'System.DateTime'."},
        {CValue(*CDateTime::fromParts(2024, 1, 31)), CValueKind::Double, CConvertError::Reason::InvalidCast,
         "Invalid cast from 'System.DateTime' to 'System.Double'."},
        {CValue(box), CValueKind::Int, CConvertError::Reason::InvalidCast,
         "Invalid cast from 'Assets.Scripts.CUtility.TestFolder.ConvertTextBox' to 'System.Int32'."},
        {CValue(5), CValueKind::Object, CConvertError::Reason::InvalidCast,
         "Invalid cast from 'System.Int32' to 'System.Object'."},
    };
    for (const auto& f : failures) {
        try {
            CConvert::changeType(f.value, f.kind);
            // Reached just when nothing was thrown. Without it, a conversion that wrongly succeeds
            // would go unnoticed.
            ADD_FAILURE() << "no error for " << f.message;
        } catch (const CConvertError& error) {
            EXPECT_EQ(error.reason(), f.reason) << f.message;
            EXPECT_STREQ(error.what(), f.message);
        }
    }
}

}  // namespace
