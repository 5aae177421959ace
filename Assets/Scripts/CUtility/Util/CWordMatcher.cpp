/*
 * Builds a trie of the words, links its states, then scans texts one byte at a time. State 0 is
 * the root, where both queries start; step moves to the next state, falling back along fail links
 * when no child fits. A word has ended when the state reached holds words or has an output link.
 * Only the constructor changes the states, so queries keep their progress in locals.
 */
#include "Assets/Scripts/CUtility/Util/CWordMatcher.h"

#include <algorithm>
#include <deque>

namespace Assets::Scripts::CUtility::Util {

CWordMatcher::CWordMatcher(const std::vector<std::string>& pWords) : mStates(1), mWordCount(pWords.size()) {
    for (std::size_t w = 0; w < pWords.size(); ++w) {
        const std::string& word = pWords[w];
        if (word.empty()) {
            continue;
        }
        std::int32_t state = 0;
        for (const char c : word) {
            const auto byte = static_cast<std::uint8_t>(c);
            std::int32_t next = child(state, byte);
            if (next < 0) {
                next = static_cast<std::int32_t>(mStates.size());
                auto& edges = mStates[static_cast<std::size_t>(state)].next;
                // Real targets are above 0, so the -1 sorts before them and the edges stay in byte
                // order, which child's binary search needs. The insert must come before
                // emplace_back, which may move the states and leave this reference dangling.
                edges.insert(
                    std::upper_bound(edges.begin(), edges.end(), std::make_pair(byte, std::int32_t{-1})),
                    {byte, next});
                mStates.emplace_back();
            }
            state = next;
        }
        // Equal words end in the same state, so each of their indices is kept.
        mStates[static_cast<std::size_t>(state)].words.push_back(static_cast<std::int32_t>(w));
    }

    // Fail links breadth first: a state's fail target is shallower, so it is done before the state.
    std::deque<std::int32_t> queue;
    // The root's children keep the defaults: fail 0 and no output.
    for (const auto& edge : mStates[0].next) {
        queue.push_back(edge.second);
    }
    while (!queue.empty()) {
        const std::int32_t state = queue.front();
        queue.pop_front();
        for (const auto& [byte, target] : mStates[static_cast<std::size_t>(state)].next) {
            std::int32_t fail = mStates[static_cast<std::size_t>(state)].fail;
            while (fail != 0 && child(fail, byte) < 0) {
                fail = mStates[static_cast<std::size_t>(fail)].fail;
            }
            // For "he" and "she", the state of "sh" fails to "h". Its child "she" therefore tries
            // "h" with "e", finds "he", and takes that as both fail and output.
            const std::int32_t failChild = child(fail, byte);
            State& t = mStates[static_cast<std::size_t>(target)];
            t.fail = (failChild >= 0 && failChild != target) ? failChild : 0;
            const State& f = mStates[static_cast<std::size_t>(t.fail)];
            t.output = f.words.empty() ? f.output : t.fail;
            queue.push_back(target);
        }
    }
}

std::int32_t CWordMatcher::child(std::int32_t pState, std::uint8_t pByte) const {
    const auto& edges = mStates[static_cast<std::size_t>(pState)].next;
    const auto it = std::lower_bound(edges.begin(), edges.end(), pByte,
                                     [](const auto& edge, std::uint8_t b) { return edge.first < b; });
    return (it != edges.end() && it->first == pByte) ? it->second : -1;
}

// Ends because each fail link leads to a shallower state, and the root answers an unknown byte
// with itself.
std::int32_t CWordMatcher::step(std::int32_t pState, std::uint8_t pByte) const {
    while (true) {
        const std::int32_t next = child(pState, pByte);
        if (next >= 0) {
            return next;
        }
        if (pState == 0) {
            return 0;
        }
        pState = mStates[static_cast<std::size_t>(pState)].fail;
    }
}

bool CWordMatcher::containsAny(std::string_view pText) const {
    std::int32_t state = 0;
    for (const char c : pText) {
        state = step(state, static_cast<std::uint8_t>(c));
        const State& s = mStates[static_cast<std::size_t>(state)];
        if (!s.words.empty() || s.output >= 0) {
            return true;
        }
    }
    return false;
}

std::vector<bool> CWordMatcher::findPresent(std::string_view pText) const {
    // Sized by the list given, so an empty word keeps its index and stays false.
    std::vector<bool> present(mWordCount, false);
    // A state's words and those down its output chain are reported once; later visits stop there.
    std::vector<bool> reported(mStates.size(), false);
    std::int32_t state = 0;
    for (const char c : pText) {
        state = step(state, static_cast<std::uint8_t>(c));
        std::int32_t s = mStates[static_cast<std::size_t>(state)].words.empty()
                             ? mStates[static_cast<std::size_t>(state)].output
                             : state;
        while (s >= 0 && !reported[static_cast<std::size_t>(s)]) {
            reported[static_cast<std::size_t>(s)] = true;
            for (const std::int32_t w : mStates[static_cast<std::size_t>(s)].words) {
                present[static_cast<std::size_t>(w)] = true;
            }
            // In the text "she", the state of "she" marks its own word, then this link leads to
            // "he".
            s = mStates[static_cast<std::size_t>(s)].output;
        }
    }
    return present;
}

}  // namespace Assets::Scripts::CUtility::Util
