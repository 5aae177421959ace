/*
 * Checks how POSIX locale names turn into a language and a culture name, and which environment
 * variable decides when several are set. Both main tests run a table of cases through one loop and
 * print the failing input. The environments are built from maps in the test, so the expected
 * results do not depend on the machine's own locale.
 */
#include "engine/platform/SystemLocale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Environment.h"

using engine::Environment;
using engine::SystemLanguage;
using engine::SystemLocale;

namespace {

TEST(SystemLocaleTest, ParsesLocaleNames) {
    struct Case {
        const char* name;
        SystemLanguage language;
        const char* culture;
    };
    // The codeset after the dot and the modifier after @ are dropped, and case is normalised:
    // EN_us gives en-US, zh_hans gives zh-Hans. For Chinese the script or region picks the
    // variant, so TW and HK are traditional, CN and SG simplified, and a bare zh stays neutral.
    const Case cases[] = {
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "zh-TW"},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional, "zh-HK"},
        {"zh_CN.GB18030", SystemLanguage::ChineseSimplified, "zh-CN"},
        {"zh_SG", SystemLanguage::ChineseSimplified, "zh-SG"},
        {"zh", SystemLanguage::Chinese, "zh"},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional, "zh-Hant-TW"},
        {"zh_hans", SystemLanguage::ChineseSimplified, "zh-Hans"},
        {"ja_JP.eucJP", SystemLanguage::Japanese, "ja-JP"},
        {"en_US.utf8", SystemLanguage::English, "en-US"},
        {"en_GB.UTF-8@euro", SystemLanguage::English, "en-GB"},
        {"EN_us", SystemLanguage::English, "en-US"},
        {"es_419", SystemLanguage::Spanish, "es-419"},
        {"sr_RS@latin", SystemLanguage::SerboCroatian, "sr-RS"},
        {"nb_NO", SystemLanguage::Norwegian, "nb-NO"},
        {"yue_HK", SystemLanguage::ChineseTraditional, "yue-HK"},
        {"eo", SystemLanguage::Unknown, "eo"},
    };
    for (const Case& item : cases) {
        const std::optional<SystemLocale> locale = SystemLocale::parse(item.name);
        // Stops the test at a name that does not parse, because the lines below dereference the
        // optional.
        ASSERT_TRUE(locale) << item.name;
        EXPECT_EQ(locale->language(), item.language) << item.name;
        EXPECT_EQ(locale->cultureName(), item.culture) << item.name;
    }
    // The C and POSIX locales name no language, with or without a codeset. The others break the
    // form: a language part too short or too long, a surplus part, or a stray character such as
    // the trailing newline.
    for (const char* name : {"", "C", "POSIX", "C.UTF-8", "C.utf8", ".UTF-8", "e", "english",
                             "../../etc/passwd", "en_US_POSIX_x", "zh_TW_CN", "ja_JP;rm", "en\n"}) {
        EXPECT_FALSE(SystemLocale::parse(name)) << name;
    }
    EXPECT_STREQ(SystemLocale::languageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_STREQ(SystemLocale::languageName(SystemLanguage::Unknown), "Unknown");
}

TEST(SystemLocaleTest, VariablesDecideInTheirOrderWithEnglishLast) {
    struct Case {
        std::map<std::string, std::string> variables;
        const char* culture;
    };
    // An empty LC_ALL counts as unset, so the second case falls to LC_MESSAGES. In ":bad!:zh_HK"
    // the empty and the malformed entries are skipped and the third one decides.
    const std::vector<Case> cases = {
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "zh_TW"}, {"LANG", "zh_CN"}}, "ja-JP"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "zh_TW"}, {"LANG", "zh_CN"}}, "zh-TW"},
        {{{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", "ja"}}, "zh-CN"},
        // The first variable set decides; its C locale lets LANGUAGE speak, but not LANG.
        {{{"LC_ALL", "C"}, {"LANG", "zh_TW.UTF-8"}}, "en-US"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr_FR:de"}}, "fr-FR"},
        {{{"LANG", "nonsense!"}, {"LANGUAGE", ":bad!:zh_HK"}}, "zh-HK"},
        {{{"LANG", "C.UTF-8"}}, "en-US"},
        {{{"LANG", "POSIX"}, {"LANGUAGE", ""}}, "en-US"},
        {{}, "en-US"},
    };
    for (const Case& item : cases) {
        const SystemLocale locale = SystemLocale::fromEnvironment(Environment::fromMap(item.variables));
        EXPECT_EQ(locale.cultureName(), item.culture) << testing::PrintToString(item.variables);
    }
    EXPECT_EQ(SystemLocale::fromEnvironment(Environment::fromMap({})).language(), SystemLanguage::English);
}

}  // namespace
