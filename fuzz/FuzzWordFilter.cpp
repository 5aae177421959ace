// The word filter: a few entries taken from the input, then the rest of the input checked and masked
// by a filter with only those entries and by one with the default lists.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Assets/Scripts/CUtility/Util/CFilterWords.h"

using Assets::Scripts::CUtility::Util::CFilterWords;

namespace {

void check(bool pCondition) {
    if (!pCondition) {
        __builtin_trap();
    }
}

void run(CFilterWords& pFilter, std::string_view pText) {
    pFilter.isHasDirtyWord(pText);
    check(pFilter.getReplaceFilterWord(pText).has_value());
}

}  // namespace

// Input: a count byte, then lines: the first (count % 5) lines are entries (odd line numbers
// English, even Chinese), the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static CFilterWords defaults;
    // Emptied for every input, so no entry carries over from one input to the next.
    static CFilterWords own;
    own.clearWordEN();
    own.clearWordTW();

    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const int entries = data[0] % 5;
    for (int i = 0; i < entries; ++i) {
        const std::size_t end = rest.find('\n');
        const std::string_view word = rest.substr(0, end);
        if (i % 2 == 0) {
            own.addWordEN(word);
        } else {
            own.addWordTW(word);
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    run(own, rest);
    run(defaults, rest);
    return 0;
}
