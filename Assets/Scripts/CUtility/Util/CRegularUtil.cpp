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

// Both expressions run in time linear in the text; the match limit is the backstop that stands
// for the time limits of the checks (200 ms for the domain, 250 ms for the address): a check that
// runs into it fails like one that timed out.
constexpr std::uint32_t kMatchLimit = 1'000'000;

// The domain: everything after the first "@" of the (last) line.
const CRegex& domainExpression() {
    static const CRegex sRegex("(*LF)(@)(.+)$", CRegex::None, kMatchLimit);
    return sRegex;
}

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

// The text with its domain in ASCII form; none when the domain does not convert or the search ran
// out of its limit.
std::optional<std::string> mapDomain(std::string_view pText) {
    CRegex::Result result = CRegex::Result::Error;
    const auto groups = domainExpression().find(pText, &result);
    if (result == CRegex::Result::NoMatch) {
        return std::string(pText);
    }
    if (!groups || groups->size() < 3 || !(*groups)[1] || !(*groups)[2]) {
        return std::nullopt;
    }
    const CRegex::Group at = *(*groups)[1];
    const CRegex::Group domainGroup = *(*groups)[2];
    const std::string domain(pText.substr(domainGroup.offset, domainGroup.length));
    // The converter reads up to the first NUL; a domain that holds one does not convert.
    if (domain.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    char* ascii = nullptr;
    const int rc = idn2_to_ascii_8z(domain.c_str(), &ascii, IDN2_NONTRANSITIONAL);
    const std::unique_ptr<char, decltype(&std::free)> owner(ascii, &std::free);
    if (rc != IDN2_OK || ascii == nullptr) {
        return std::nullopt;
    }
    std::string mapped(pText.substr(0, at.offset + at.length));
    mapped += ascii;
    mapped += pText.substr(domainGroup.offset + domainGroup.length);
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
