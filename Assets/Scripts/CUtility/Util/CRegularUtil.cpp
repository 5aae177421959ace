#include "Assets/Scripts/CUtility/Util/CRegularUtil.h"

#include <idn2.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "Assets/Scripts/CUtility/Lang/CWhiteSpace.h"
#include "Assets/Scripts/CUtility/Log/CLog.h"
#include "Assets/Scripts/CUtility/Util/CRegex.h"

namespace Assets::Scripts::CUtility::Util {

using Log::CLog;

namespace {

// The expression runs in time linear in the text; the match limit is the backstop that stands for
// the time limit of the check (250 ms): a check that runs into it fails like one that timed out.
constexpr std::uint32_t kMatchLimit = 1'000'000;

// The address. Written for PCRE2: a conditional on a bare expression is a look-ahead,
// (?(?=")...) and (?(?=\[)...); \w is spelled out as the Unicode classes it stands for
// (letters, non-spacing marks, decimal digits, connector punctuation). A domain label is
// [0-9a-z][-0-9a-z]*\. : a second repeat [0-9a-z]* after the first matched nothing more and made
// a failing match quadratic in the label's length.
const CRegex& addressExpression() {
    static const CRegex sRegex(
        R"re((*LF)^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\p{L}\p{Mn}\p{Nd}\p{Pc}])*)(?<=[0-9a-z])@))(?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re",
        CRegex::IgnoreCase | CRegex::Unicode, kMatchLimit);
    return sRegex;
}

// What the converter gives for a domain of ASCII characters (no NUL) none of whose labels is an
// A-label ("xn--..."): the domain in lower case, or a refusal for a label longer than 63
// characters, a label that starts or ends with "-" or has "-" as its third and fourth characters,
// or a domain longer than 253 characters (254 with a final dot). Checked against the converter over
// millions of random domains. Not known (nullopt) for any other domain: the converter decides.
std::optional<std::optional<std::string>> convertedAsciiDomain(std::string_view pDomain) {
    std::string lower(pDomain);
    std::size_t labelStart = 0;
    for (std::size_t i = 0; i <= lower.size(); ++i) {
        if (i < lower.size()) {
            const auto c = static_cast<unsigned char>(lower[i]);
            if (c >= 0x80 || c == 0) {
                return std::nullopt;
            }
            if (c >= 'A' && c <= 'Z') {
                lower[i] = static_cast<char>(c - 'A' + 'a');
            }
            if (c != '.') {
                continue;
            }
        }
        const std::string_view label = std::string_view(lower).substr(labelStart, i - labelStart);
        if (label.size() >= 4 && label[2] == '-' && label[3] == '-') {
            if (label[0] == 'x' && label[1] == 'n') {
                return std::nullopt;
            }
            return std::optional<std::string>();
        }
        if (label.size() > 63 || (!label.empty() && (label.front() == '-' || label.back() == '-'))) {
            return std::optional<std::string>();
        }
        labelStart = i + 1;
    }
    const std::size_t limit = !pDomain.empty() && pDomain.back() == '.' ? 254 : 253;
    if (pDomain.size() > limit) {
        return std::optional<std::string>();
    }
    return std::optional<std::string>(std::move(lower));
}

// The domain in ASCII (Punycode) form; none when it does not convert.
std::optional<std::string> convertedDomain(const std::string& pDomain) {
    if (auto known = convertedAsciiDomain(pDomain)) {
        return *known;
    }
    char* ascii = nullptr;
    const int rc = idn2_to_ascii_8z(pDomain.c_str(), &ascii, IDN2_NONTRANSITIONAL);
    const std::unique_ptr<char, decltype(&std::free)> owner(ascii, &std::free);
    if (rc != IDN2_OK || ascii == nullptr) {
        return std::nullopt;
    }
    return std::string(ascii);
}

// The text with its domain (everything after the first "@" that has something after it) in ASCII
// form; none when the domain does not convert.
std::optional<std::string> mapDomain(std::string_view pText) {
    const std::size_t at = pText.find('@');
    if (at == std::string_view::npos || at + 1 == pText.size()) {
        return std::string(pText);
    }
    const std::string domain(pText.substr(at + 1));
    // The converter reads up to the first NUL; a domain that holds one does not convert.
    if (domain.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    std::optional<std::string> ascii = convertedDomain(domain);
    if (!ascii) {
        return std::nullopt;
    }
    std::string mapped(pText.substr(0, at + 1));
    mapped += *ascii;
    return mapped;
}

}  // namespace

bool CRegularUtil::IsValidEmail(std::optional<std::string_view> email) {
    if (!email || Lang::CWhiteSpace::trim(*email).empty()) {
        return false;
    }
    // No address holds a line break. The end anchor would let one through at the very end.
    if (email->find('\n') != std::string_view::npos) {
        return false;
    }
    try {
        const std::optional<std::string> mapped = mapDomain(*email);
        if (!mapped) {
            return false;
        }
        const CRegex::Result result = addressExpression().search(*mapped);
        if (result == CRegex::Result::Error) {
            CLog::e("CRegularUtil.IsValidEmail: " + addressExpression().error());
        }
        return result == CRegex::Result::Match;
    } catch (const std::exception& e) {
        CLog::e(e);
        return false;
    }
}

}  // namespace Assets::Scripts::CUtility::Util
