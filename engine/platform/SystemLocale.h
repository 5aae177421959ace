#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

class Environment;

// The interface language and culture name of the device, read from the locale variables.
class SystemLocale {
public:
    // The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; when that one is the C
    // locale ("C", "POSIX", "C.UTF-8") or malformed, or none is set, the first usable entry of LANGUAGE
    // (a list separated by colons); with none left, English, "en-US".
    static SystemLocale fromEnvironment(const Environment& pEnvironment);
    // One locale name, POSIX ("zh_TW.UTF-8", "sr_RS@latin") or BCP 47 ("zh-Hant-TW"); none for the
    // C locale and for anything that is not a locale name.
    static std::optional<SystemLocale> parse(std::string_view pName);
    static SystemLocale english();

    SystemLanguage language() const { return mLanguage; }
    // Language, script and region joined by "-": "zh-TW", "en-US", "ja", "zh-Hant-HK".
    const std::string& cultureName() const { return mCultureName; }
    // The member's name: "ChineseTraditional".
    static const char* languageName(SystemLanguage pLanguage);

private:
    SystemLocale(SystemLanguage pLanguage, std::string pCultureName)
        : mLanguage(pLanguage), mCultureName(std::move(pCultureName)) {}

    SystemLanguage mLanguage;
    std::string mCultureName;
};

}  // namespace engine
