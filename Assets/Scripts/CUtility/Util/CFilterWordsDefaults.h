#pragma once

#include <span>
#include <string_view>

namespace Assets::Scripts::CUtility::Util {

// The word lists a new CFilterWords starts with, in the order they are added. Both lists hold a
// repeated entry or two; the filter adds each entry once.
class CFilterWordsDefaults {
public:
    CFilterWordsDefaults() = delete;

    // English swear words, insults and slurs, single words, phrases and hyphenated forms.
    static std::span<const std::string_view> wordsEN();
    // Traditional Chinese swear words, sexual terms and insults, longest first.
    static std::span<const std::string_view> wordsTW();
};

}  // namespace Assets::Scripts::CUtility::Util
