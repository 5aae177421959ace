/*
 * Checks a three-part version built from dotted text or from one int, its int and text forms, and
 * the ordering of two versions. The int form is main * 100 + second * 10 + third, so a part above
 * 9 spills into the next place: 1.12.3 gives 100 + 120 + 3 = 223. For that reason the ordering
 * works on the parts.
 */
#include "Assets/Scripts/CUtility/Data/CVersionData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Assets::Scripts::CUtility::Data::CVersionData;

namespace {

TEST(CVersionData, FromText) {
    struct Case {
        std::optional<std::string_view> text;
        int intValue;
        const char* name;
        bool writesError;
    };
    // Missing trailing parts count as 0 and blanks around a part are ignored. Absent text or a
    // fourth part gives 0.0.0 silently, while a part that is not a number becomes 0 and writes an
    // error, as "a.2.3" does.
    const Case cases[] = {
        {"1.2.3", 123, "1.2.3", false},       {"1.12.3", 223, "1.12.3", false},
        {"1.2", 120, "1.2.0", false},         {"7", 700, "7.0.0", false},
        {" 2 . 0 . 1 ", 201, "2.0.1", false}, {"1.2.3.4", 0, "0.0.0", false},
        {std::nullopt, 0, "0.0.0", false},    {"1..3", 103, "1.0.3", true},
        {"a.2.3", 23, "0.2.3", true},         {"", 0, "0.0.0", true},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const CVersionData version(c.text);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(version.IntValue(), c.intValue) << c.text.value_or("(absent)");
        EXPECT_EQ(version.VersionName(), c.name) << c.text.value_or("(absent)");
        EXPECT_EQ(version.VersionNameWithPrefixV(), std::string("v") + c.name);
        EXPECT_EQ(!errors.empty(), c.writesError) << c.text.value_or("(absent)");
    }
    const CVersionData parts("4.5.6");
    EXPECT_EQ(parts.mMainSerialNo, 4);
    EXPECT_EQ(parts.mSecondSerialNo, 5);
    EXPECT_EQ(parts.mThirdSerialNo, 6);
}

TEST(CVersionData, HugePartsWrapLikeThirtyTwoBitArithmetic) {
    const CVersionData version("2147483647.0.0");
    EXPECT_EQ(version.mMainSerialNo, 2147483647);
    // 2147483647 * 100 is 50 * 2^32 - 100, so the low 32 bits read as -100.
    EXPECT_EQ(version.IntValue(), -100);
}

TEST(CVersionData, FromNumber) {
    struct Case {
        int number;
        const char* name;
    };
    // The last two digits are the third and second parts and all the rest is the main one, so 1234
    // gives 12, 3 and 4. Division truncates toward zero, so each part of a negative number keeps
    // the sign.
    const Case cases[] = {{123, "1.2.3"}, {5, "0.0.5"}, {1234, "12.3.4"}, {0, "0.0.0"}, {-123, "-1.-2.-3"}};
    for (const auto& c : cases) {
        const CVersionData version(c.number);
        EXPECT_EQ(version.IntValue(), c.number);
        EXPECT_EQ(version.VersionName(), c.name);
    }
}

TEST(CVersionData, IsGreatOrEqualComparesPartByPart) {
    struct Case {
        const char* self;
        const char* other;
        bool expected;
    };
    // The first differing part decides, so 1.3.0 is ahead of 1.2.9. Parts compare as numbers,
    // which puts 1.10.0 ahead of 1.9.0.
    const Case cases[] = {
        {"1.2.3", "1.2.3", true},  {"1.2.4", "1.2.3", true},  {"1.2.3", "1.2.4", false},
        {"1.3.0", "1.2.9", true},  {"1.2.9", "1.3.0", false}, {"2.0.0", "1.9.9", true},
        {"1.9.9", "2.0.0", false}, {"1.10.0", "1.9.0", true}, {"1.2", "1.2.0", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CVersionData(c.self).isGreatOrEqual(CVersionData(c.other)), c.expected)
            << c.self << " >= " << c.other;
    }
    // Part by part, not by the int form: 1.12.3 (223) is before 2.0.0 (200).
    EXPECT_FALSE(CVersionData("1.12.3").isGreatOrEqual(CVersionData(200)));
}

}  // namespace
