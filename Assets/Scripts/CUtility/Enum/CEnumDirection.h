/*
 * Defines the grid directions and describes them for the Lang enum templates, which lets CEnumUtil
 * look them up by value or name.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CEnumInfo.h"

namespace Assets::Scripts::CUtility::Enum {

// The four directions of a grid, and none.
enum class CEnumDirection : std::int32_t {
    None = 0,
    // The four real directions must stay contiguous from 1 to 4, because getRandomDirection casts
    // a number from that range.
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
};

}  // namespace Assets::Scripts::CUtility::Enum

namespace Assets::Scripts::CUtility::Lang {

template <>
struct CEnumInfo<Enum::CEnumDirection> {
    static constexpr std::string_view fullName = "Assets.Scripts.CUtility.Enum.CEnumDirection";
    static constexpr CEnumMember members[] = {{0, "None"}, {1, "Up"}, {2, "Down"}, {3, "Left"}, {4, "Right"}};
};

}  // namespace Assets::Scripts::CUtility::Lang
