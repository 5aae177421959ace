#pragma once

#include <optional>
#include <string_view>

namespace Assets::Scripts::CUtility::Util {

// Well-formed e-mail addresses.
class CRegularUtil {
public:
    CRegularUtil() = delete;

    // Whether the text is a well-formed e-mail address: a quoted local part, or letters, digits and
    // !#$%&'*+/=?^`{}|~- with single dots between them, starting and ending with a letter or digit;
    // "@"; an IPv4 address in square brackets or dot-separated labels whose last label has 2 to 24
    // letters, digits or hyphens. An internationalised domain is checked in its ASCII (Punycode)
    // form. Absent, empty or white-space texts, texts whose domain does not convert, and checks that
    // run out of their limit are not addresses.
    static bool IsValidEmail(std::optional<std::string_view> email);
};

}  // namespace Assets::Scripts::CUtility::Util
