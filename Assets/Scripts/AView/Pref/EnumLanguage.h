/*
 * Defines the interface languages and the name table that reflection reads for them. The language
 * panel casts the numbers in its control names to these values.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CEnumInfo.h"

namespace Assets::Scripts::AView::Pref {

// The interface language.
enum class EnumLanguage : std::int32_t {
    // The value of options neither loaded nor given defaults; the language panel shows it as 1.
    None = 0,
    English = 1,
    ChineseTraditional = 2,
    ChineseSimplified = 3,
    Japanese = 4,
};

}  // namespace Assets::Scripts::AView::Pref

template <>
struct Assets::Scripts::CUtility::Lang::CEnumInfo<Assets::Scripts::AView::Pref::EnumLanguage> {
    static constexpr std::string_view fullName = "Assets.Scripts.AView.Pref.EnumLanguage";
    // Repeats the enumerators by hand, so a language added above needs its number and name here
    // too.
    static constexpr CEnumMember members[] = {
        {0, "None"}, {1, "English"}, {2, "ChineseTraditional"}, {3, "ChineseSimplified"}, {4, "Japanese"}};
};
