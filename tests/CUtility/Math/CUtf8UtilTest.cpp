/*
 * Checks that well-formed UTF-8 passes through unchanged and that ill-formed bytes are replaced by
 * U+FFFD. Both tests ask isValidUtf8 and toValidUtf8 about the same text, so the two must agree on
 * what is well formed.
 */
#include "Assets/Scripts/CUtility/Math/CUtf8Util.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Assets::Scripts::CUtility::Math::CUtf8Util;

// U+FFFD, the replacement character, in its three UTF-8 bytes.
const std::string R = "\xEF\xBF\xBD";

TEST(CUtf8UtilTest, WellFormedTextIsKept) {
    // The escaped texts hold the edges of the valid ranges: U+007F, U+0080 and U+10FFFF, then
    // U+D7FF and U+E000 on either side of the surrogates.
    for (const std::string text : {"", "plain ASCII text of some length", "é紅🚗",
                                   "\x7F\xC2\x80\xF4\x8F\xBF\xBF", "\xED\x9F\xBF\xEE\x80\x80"}) {
        EXPECT_TRUE(CUtf8Util::isValidUtf8(text)) << text;
        EXPECT_EQ(CUtf8Util::toValidUtf8(text), text);
    }
}

TEST(CUtf8UtilTest, EachMaximalIllFormedSubpartBecomesOneReplacement) {
    // A sequence that started well and was cut off gives one replacement, so E1 80 becomes one. A
    // second byte that its lead does not allow ends the sequence at once, so E0 80 AF becomes
    // three. Literals are split where a following letter would be read as part of the hex escape.
    const std::pair<std::string, std::string> cases[] = {
        {"\x80", R},
        {"a\x80"
         "b",
         "a" + R + "b"},
        {"\xC0\xAF", R + R},                  // overlong lead bytes
        {"\xE0\x80\xAF", R + R + R},          // overlong three-byte form
        {"\xED\xA0\x80", R + R + R},          // surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
        {"\xF5\x80", R + R},
        {"\xE1\x80", R},  // cut off at the end
        {"\xF0\x9F\x98"
         "a",
         R + "a"},  // cut off before ASCII
        {"\xE7\xB4"
         "\xE7\xB4\x85",
         R + "紅"},
        {std::string(9, 'x') + "\xFF" + std::string(9, 'y'), std::string(9, 'x') + R + std::string(9, 'y')},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_FALSE(CUtf8Util::isValidUtf8(bytes));
        EXPECT_EQ(CUtf8Util::toValidUtf8(bytes), expected);
    }
}

}  // namespace
