#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::CUtility::Util {

// Finds which of a fixed set of words occur in a text, in one pass over the text (an Aho-Corasick
// automaton over bytes). Words and texts are UTF-8: a valid word only matches at a character
// boundary of a valid text. Empty words never match.
class CWordMatcher {
public:
    explicit CWordMatcher(const std::vector<std::string>& pWords);

    // Whether any of the words occurs in the text.
    bool containsAny(std::string_view pText) const;
    // For each word, by its index in the list given, whether it occurs in the text.
    std::vector<bool> findPresent(std::string_view pText) const;

private:
    struct State {
        // Children sorted by byte.
        std::vector<std::pair<std::uint8_t, std::int32_t>> next;
        std::int32_t fail = 0;
        // The nearest state on the fail chain that ends a word, or -1.
        std::int32_t output = -1;
        // The words that end exactly here.
        std::vector<std::int32_t> words;
    };

    std::int32_t child(std::int32_t pState, std::uint8_t pByte) const;
    std::int32_t step(std::int32_t pState, std::uint8_t pByte) const;

    std::vector<State> mStates;
    std::size_t mWordCount = 0;
};

}  // namespace Assets::Scripts::CUtility::Util
