#pragma once

#include <string_view>

namespace Assets::Scripts::CUtility::Lang {

// White space as the conversions see it.
class CWhiteSpace {
public:
    CWhiteSpace() = delete;

    // The white space that number and bool texts may carry around them: space, tab, line feed,
    // vertical tab, form feed, carriage return.
    static bool isNumberWhite(char pChar) { return pChar == ' ' || (pChar >= '\t' && pChar <= '\r'); }
    static std::string_view trimNumberWhite(std::string_view pText);
    // The UTF-8 text without Unicode white space (U+0009-U+000D, U+0020, U+0085, U+00A0, U+1680,
    // U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000) at either end.
    static std::string_view trim(std::string_view pText);
};

}  // namespace Assets::Scripts::CUtility::Lang
