#pragma once

#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility::Math {

// Reading bytes as UTF-8 text.
class CUtf8Util {
public:
    CUtf8Util() = delete;

    // Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points above
    // U+10FFFF).
    static bool isValidUtf8(std::string_view pBytes);
    // The bytes read as UTF-8: each maximal ill-formed subsequence becomes one U+FFFD, as the
    // Unicode standard recommends; well-formed bytes come back unchanged.
    static std::string toValidUtf8(std::string_view pBytes);
};

}  // namespace Assets::Scripts::CUtility::Math
