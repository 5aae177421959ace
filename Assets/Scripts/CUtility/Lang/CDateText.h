#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CDateTime.h"

namespace Assets::Scripts::CUtility::Lang {

// Date-time texts by pattern. Pattern letters: "yyyy" year, "MM" month, "dd" day, "HH" hour 00 to
// 23, "mm" minutes, "ss" seconds, "fff" milliseconds; a run of a letter stands for that many
// digits, zero-padded. Every other character stands for itself.
class CDateText {
public:
    CDateText() = delete;

    static std::string format(const CDateTime& pDate, std::string_view pPattern);

    // The whole text read exactly by the pattern: each field takes exactly its number of digits,
    // every other character must match. A pattern without date fields gives that time on the
    // current day (CDateTime::today()). None when the text does not follow the pattern or names no
    // valid date.
    static std::optional<CDateTime> parseExact(std::string_view pText, std::string_view pPattern);
};

}  // namespace Assets::Scripts::CUtility::Lang
