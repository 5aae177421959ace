#pragma once

#include <algorithm>
#include <string_view>

namespace Assets::Scripts::CUtility::Lang {

// ASCII letter-case helpers for the fixed words of number and bool texts.
class CAsciiText {
public:
    CAsciiText() = delete;

    static constexpr char toLower(char pChar) {
        return pChar >= 'A' && pChar <= 'Z' ? static_cast<char>(pChar - 'A' + 'a') : pChar;
    }
    static constexpr bool equalsIgnoreCase(std::string_view pA, std::string_view pB) {
        return pA.size() == pB.size() && std::equal(pA.begin(), pA.end(), pB.begin(), [](char pX, char pY) {
                   return toLower(pX) == toLower(pY);
               });
    }
};

}  // namespace Assets::Scripts::CUtility::Lang
