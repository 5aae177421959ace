/*
 * Checks the enum helpers, which rely on the member table that a CEnumInfo specialisation
 * supplies: counting members, finding one by number or by name, and turning one into an int. A
 * lookup that finds nothing gives the enum value 0, whether or not a member has that value.
 */
#include "Assets/Scripts/CUtility/Enum/CEnumUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Enum/CEnumDirection.h"
#include "Assets/Scripts/CUtility/Lang/CConvert.h"

using Assets::Scripts::CUtility::Enum::CEnumDirection;
using Assets::Scripts::CUtility::Enum::CEnumUtil;

namespace {

// No member is zero, and one value lies outside the int range.
enum class Sparse : std::int64_t { Small = 5, Huge = 1LL << 40 };

}  // namespace

namespace Assets::Scripts::CUtility::Lang {
// The specialisation must be declared before the first use of CEnumInfo<Sparse>, since the helpers
// have no other source for the names and values.
template <>
struct CEnumInfo<Sparse> {
    static constexpr std::string_view fullName = "Tests.Sparse";
    // The table is written by hand, so a member added to Sparse needs a row here too.
    static constexpr CEnumMember members[] = {{5, "Small"}, {1LL << 40, "Huge"}};
};
}  // namespace Assets::Scripts::CUtility::Lang

TEST(CEnumUtil, CountsTheMembers) {
    EXPECT_EQ(CEnumUtil::getEnumCount<CEnumDirection>(), 5);
    EXPECT_EQ(CEnumUtil::getEnumCount<Sparse>(), 2);
}

TEST(CEnumUtil, ToEnumFromAValueGivesTheMemberOrTheZeroValue) {
    const std::pair<std::int64_t, CEnumDirection> cases[] = {
        {0, CEnumDirection::None},  {1, CEnumDirection::Up},    {2, CEnumDirection::Down},
        {3, CEnumDirection::Left},  {4, CEnumDirection::Right}, {7, CEnumDirection::None},
        {-1, CEnumDirection::None},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(CEnumUtil::toEnum<CEnumDirection>(value), expected) << value;
    }
    EXPECT_EQ(CEnumUtil::toEnum<Sparse>(1LL << 40), Sparse::Huge);
    // 6 is not a member, and Sparse has none for 0 either, so the result can only be compared as a
    // number.
    EXPECT_EQ(static_cast<std::int64_t>(CEnumUtil::toEnum<Sparse>(6)), 0);
}

TEST(CEnumUtil, ToEnumFromATextNeedsTheExactName) {
    // Case and surrounding blanks count, and digits are not read as a value: "3" gives None
    // although Left is 3.
    const std::pair<std::optional<std::string_view>, CEnumDirection> cases[] = {
        {"Left", CEnumDirection::Left},  {"Right", CEnumDirection::Right},
        {"None", CEnumDirection::None},  {"left", CEnumDirection::None},
        {"LEFT", CEnumDirection::None},  {" Left", CEnumDirection::None},
        {"Left ", CEnumDirection::None}, {"3", CEnumDirection::None},
        {"", CEnumDirection::None},      {std::nullopt, CEnumDirection::None},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CEnumUtil::toEnum<CEnumDirection>(text), expected) << text.value_or("(absent)");
    }
    // A std::string has to reach the text overload too, not just literals and views.
    EXPECT_EQ(CEnumUtil::toEnum<CEnumDirection>(std::string("Down")), CEnumDirection::Down);
    EXPECT_EQ(static_cast<std::int64_t>(CEnumUtil::toEnum<Sparse>("Tiny")), 0);
}

TEST(CEnumUtil, ToIntGivesTheValueAndRefusesOneOutsideTheIntRange) {
    EXPECT_EQ(CEnumUtil::toInt(CEnumDirection::None), 0);
    EXPECT_EQ(CEnumUtil::toInt(CEnumDirection::Right), 4);
    EXPECT_EQ(CEnumUtil::toInt(Sparse::Small), 5);

    testing::internal::CaptureStderr();
    // The low 32 bits of 1 << 40 are all zero, so a plain truncating cast would give 0 as well;
    // the stderr check below is what shows the refusal.
    EXPECT_EQ(CEnumUtil::toInt(Sparse::Huge), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST(CEnumDirection, IsDescribedForNamesAndConversions) {
    using Assets::Scripts::CUtility::Lang::CConvert;
    using Assets::Scripts::CUtility::Lang::CEnumInfo;
    // The full name is joined with dots, not with the C++ scope operator, while toString gives the
    // bare member name.
    EXPECT_EQ(CEnumInfo<CEnumDirection>::fullName, "Assets.Scripts.CUtility.Enum.CEnumDirection");
    EXPECT_EQ(CConvert::toString(CEnumDirection::Left), "Left");
    EXPECT_EQ(CConvert::toString(CEnumDirection::None), "None");
}
