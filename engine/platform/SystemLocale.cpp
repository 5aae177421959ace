/*
 * Turns locale names into a language and a culture name. fromEnvironment chooses which variable to
 * read and hands its text to parse, which cuts off the encoding and modifier, splits the rest into
 * code, script and region, and looks the code up in a fixed table; Chinese is decided from script
 * and region instead. A well-formed code that the table lacks still gives a locale, with the
 * language Unknown and its culture name kept. The tables are constant and nothing is cached
 * between calls.
 */
#include "engine/platform/SystemLocale.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/platform/Environment.h"

namespace engine {

namespace {

// One row of the code table. Several codes may lead to one language, as nb, nn and no do, but a
// code must be in lower case, since parse compares it with lower-cased text.
struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes (and a few older ones still found in locale names).
constexpr std::array kLanguageCodes = {
    LanguageCode{"af", SystemLanguage::Afrikaans},
    LanguageCode{"ar", SystemLanguage::Arabic},
    LanguageCode{"eu", SystemLanguage::Basque},
    LanguageCode{"be", SystemLanguage::Belarusian},
    LanguageCode{"bg", SystemLanguage::Bulgarian},
    LanguageCode{"ca", SystemLanguage::Catalan},
    LanguageCode{"cs", SystemLanguage::Czech},
    LanguageCode{"da", SystemLanguage::Danish},
    LanguageCode{"nl", SystemLanguage::Dutch},
    LanguageCode{"en", SystemLanguage::English},
    LanguageCode{"et", SystemLanguage::Estonian},
    LanguageCode{"fo", SystemLanguage::Faroese},
    LanguageCode{"fi", SystemLanguage::Finnish},
    LanguageCode{"fr", SystemLanguage::French},
    LanguageCode{"de", SystemLanguage::German},
    LanguageCode{"el", SystemLanguage::Greek},
    LanguageCode{"he", SystemLanguage::Hebrew},
    LanguageCode{"iw", SystemLanguage::Hebrew},
    LanguageCode{"hi", SystemLanguage::Hindi},
    LanguageCode{"hu", SystemLanguage::Hungarian},
    LanguageCode{"is", SystemLanguage::Icelandic},
    LanguageCode{"id", SystemLanguage::Indonesian},
    LanguageCode{"in", SystemLanguage::Indonesian},
    LanguageCode{"it", SystemLanguage::Italian},
    LanguageCode{"ja", SystemLanguage::Japanese},
    LanguageCode{"ko", SystemLanguage::Korean},
    LanguageCode{"lv", SystemLanguage::Latvian},
    LanguageCode{"lt", SystemLanguage::Lithuanian},
    LanguageCode{"nb", SystemLanguage::Norwegian},
    LanguageCode{"nn", SystemLanguage::Norwegian},
    LanguageCode{"no", SystemLanguage::Norwegian},
    LanguageCode{"pl", SystemLanguage::Polish},
    LanguageCode{"pt", SystemLanguage::Portuguese},
    LanguageCode{"ro", SystemLanguage::Romanian},
    LanguageCode{"ru", SystemLanguage::Russian},
    LanguageCode{"sr", SystemLanguage::SerboCroatian},
    LanguageCode{"hr", SystemLanguage::SerboCroatian},
    LanguageCode{"bs", SystemLanguage::SerboCroatian},
    LanguageCode{"sk", SystemLanguage::Slovak},
    LanguageCode{"sl", SystemLanguage::Slovenian},
    LanguageCode{"es", SystemLanguage::Spanish},
    LanguageCode{"sv", SystemLanguage::Swedish},
    LanguageCode{"th", SystemLanguage::Thai},
    LanguageCode{"tr", SystemLanguage::Turkish},
    LanguageCode{"uk", SystemLanguage::Ukrainian},
    LanguageCode{"vi", SystemLanguage::Vietnamese},
    // Cantonese, as in yue_HK, is written in traditional characters.
    LanguageCode{"yue", SystemLanguage::ChineseTraditional},
};

// Indexed by the enum's numeric value, so the order must be that of SystemLanguage; a new language
// goes in at the same position in both.
constexpr std::array kLanguageNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hindi",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "Unknown",
};
// Catches a name left out or added on one side only, as long as Unknown stays the last member. Two
// names in the wrong order would still pass.
static_assert(kLanguageNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

bool isLetter(char pChar) {
    return (pChar >= 'a' && pChar <= 'z') || (pChar >= 'A' && pChar <= 'Z');
}
bool isDigit(char pChar) {
    return pChar >= '0' && pChar <= '9';
}

template <class Test>
bool allOf(std::string_view pText, Test pTest) {
    for (const char c : pText) {
        if (!pTest(c)) {
            return false;
        }
    }
    // Empty text passes too, so parse tests the length of a part as well.
    return true;
}

// ASCII only: the locale's own rules must not decide how a locale name is read.
std::string lower(std::string_view pText) {
    std::string out(pText);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string upper(std::string_view pText) {
    std::string out(pText);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

// Empty parts are kept: "en__US" gives "en", "" and "US", and empty text gives one empty part. The
// result therefore has at least one element, and parse can read parts[0] without a test. The parts
// are views into pText, which must outlive them.
std::vector<std::string_view> split(std::string_view pText, std::string_view pSeparators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = pText.find_first_of(pSeparators, start);
        parts.push_back(
            pText.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        // After a trailing separator start equals the length, which substr accepts, so the last
        // part comes out empty.
        start = end + 1;
    }
}

// Expects the letter case parse produces, "Hant" and "TW". The traditional test runs first, so
// Hant with region CN is traditional although CN alone means simplified.
SystemLanguage chineseFor(const std::string& pScript, const std::string& pRegion) {
    if (pScript == "Hant" || pRegion == "TW" || pRegion == "HK" || pRegion == "MO") {
        return SystemLanguage::ChineseTraditional;
    }
    if (pScript == "Hans" || pRegion == "CN" || pRegion == "SG") {
        return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLocale SystemLocale::english() {
    return SystemLocale(SystemLanguage::English, "en-US");
}

std::optional<SystemLocale> SystemLocale::parse(std::string_view pName) {
    // "sr_RS@latin" becomes "sr_RS"; with neither mark present, npos keeps the whole name. The cut
    // comes before the test for the C locale so that "C.UTF-8" is recognised as well.
    std::string_view name = pName.substr(0, pName.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = split(name, "_-");
    // At most code, script and region. The code must be two or three letters, so "english" is
    // refused, and so is "_US", whose first part is empty.
    if (parts.size() > 3 || parts[0].size() < 2 || parts[0].size() > 3 || !allOf(parts[0], isLetter)) {
        return std::nullopt;
    }
    const std::string code = lower(parts[0]);
    std::string script;
    std::string region;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        // A script counts only before the region, and each may appear once. "zh_hant_tw" passes
        // here with "hant", stored as "Hant", and then below with "tw", stored as "TW".
        if (part.size() == 4 && script.empty() && region.empty() && allOf(part, isLetter)) {
            script = upper(part.substr(0, 1)) + lower(part.substr(1));
        } else if (region.empty() && ((part.size() == 2 && allOf(part, isLetter)) ||
                                      (part.size() == 3 && allOf(part, isDigit)))) {
            // Three digits are a numeric area code, as in es-419; upper leaves digits as they are.
            region = upper(part);
        } else {
            // One part that does not fit refuses the whole name, including the empty part that
            // "en_" leaves at its end.
            return std::nullopt;
        }
    }
    SystemLanguage language = SystemLanguage::Unknown;
    if (code == "zh") {
        language = chineseFor(script, region);
    } else {
        for (const LanguageCode& entry : kLanguageCodes) {
            if (entry.code == code) {
                language = entry.language;
                break;
            }
        }
    }
    // Built from the normalised parts, so "ZH_hant_TW.UTF-8" gives "zh-Hant-TW". The code itself
    // is not replaced: "iw" stays "iw" although its language is Hebrew.
    std::string culture = code;
    for (const std::string* part : {&script, &region}) {
        if (!part->empty()) {
            culture += "-" + *part;
        }
    }
    return SystemLocale(language, std::move(culture));
}

SystemLocale SystemLocale::fromEnvironment(const Environment& pEnvironment) {
    // The first of these that is set decides, as for any program; LANGUAGE serves when it names the
    // C locale or nothing usable.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::optional<std::string> value = pEnvironment.getNonEmpty(variable)) {
            if (std::optional<SystemLocale> locale = parse(*value)) {
                return *locale;
            }
            // Stops even when the value could not be used: with LC_ALL=C and LANG=de_DE, LANG is
            // not looked at and LANGUAGE comes next.
            break;
        }
    }
    if (const std::optional<std::string> list = pEnvironment.getNonEmpty("LANGUAGE")) {
        // The entries are views into list, which lives until the loop ends. An empty entry, as
        // between two colons, is refused by parse and passed over.
        for (const std::string_view entry : split(*list, ":")) {
            if (std::optional<SystemLocale> locale = parse(entry)) {
                return *locale;
            }
        }
    }
    return english();
}

const char* SystemLocale::languageName(SystemLanguage pLanguage) {
    const auto index = static_cast<std::size_t>(pLanguage);
    // A number cast to the enum from outside its range gets "Unknown" instead of a read past the
    // table; a negative one becomes a huge index and fails the same test.
    return index < kLanguageNames.size() ? kLanguageNames[index] : "Unknown";
}

}  // namespace engine
