/*
 * Finds or masks listed words in UTF-8 text, matching one list against the text as given and the
 * other against a lower-cased copy padded with spaces. The constructor fills both lists through
 * the add methods; a real addition drops that list's matcher, and the next check or replacement
 * builds it again. Detection asks the matchers alone, while replacement uses them to skip entries
 * that are not in the text and then rewrites it entry by entry, in list order. After dispose() the
 * object stays disposed, and getInstance() makes a new one.
 */
#include "Assets/Scripts/CUtility/Util/CFilterWords.h"

#include <cstdint>
#include <vector>

#include "Assets/Scripts/CUtility/Log/CLog.h"
#include "Assets/Scripts/CUtility/Util/CFilterWordsDefaults.h"
#include "Assets/Scripts/CUtility/Util/CWordMatcher.h"

namespace Assets::Scripts::CUtility::Util {

using Log::CLog;

// Null until the first getInstance() and again after dispose().
std::shared_ptr<CFilterWords> CFilterWords::sCFilterWords;

namespace {

// The lower-case form of one code point: ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic and the
// full-width Latin letters; everything else stays as it is.
char32_t toLowerCodePoint(char32_t c) {
    // In these blocks the small letter lies 0x20 above the capital, as U+0410 gives U+0430. 0xD7
    // is the multiplication sign and 0x3A2 is unassigned, so both are left out.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F) ||
        (c >= 0xFF21 && c <= 0xFF3A)) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    // Capitals are even here and the small letter is the next odd number, so setting the low bit
    // maps 0x100 to 0x101 and leaves 0x101 alone. The dotted and dotless i at 0x130 and 0x131 do
    // not pair this way and are left out.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return c | 1;
    }
    // Here the parity is reversed: 0x139 is a capital and becomes 0x13A, while an even value is
    // already small.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c & 1) ? c + 1 : c;
    }
    switch (c) {
        case 0x178:
            return 0xFF;
        case 0x386:
            return 0x3AC;
        case 0x388:
        case 0x389:
        case 0x38A:
            return c + 0x25;
        case 0x38C:
            return 0x3CC;
        case 0x38E:
        case 0x38F:
            return c + 0x3F;
        default:
            return c;
    }
}

void appendUtf8(std::string& pOut, char32_t c) {
    if (c < 0x80) {
        pOut += static_cast<char>(c);
    } else if (c < 0x800) {
        pOut += static_cast<char>(0xC0 | (c >> 6));
        pOut += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes reach up to U+FFFF, which covers what toLowerText() can pass in.
        pOut += static_cast<char>(0xE0 | (c >> 12));
        pOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        pOut += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Bytes after the first of a UTF-8 sequence have the form 10xxxxxx.
bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The text lower-cased. Only two- and three-byte sequences can change; bytes that are not valid
// UTF-8 pass through untouched.
std::string toLowerText(std::string_view pText) {
    std::string out;
    out.reserve(pText.size());
    std::size_t i = 0;
    while (i < pText.size()) {
        const auto b0 = static_cast<unsigned char>(pText[i]);
        if (b0 < 0x80) {
            out += (b0 >= 'A' && b0 <= 'Z') ? static_cast<char>(b0 + 0x20) : static_cast<char>(b0);
            ++i;
            continue;
        }
        // Lead bytes 0xC0 and 0xC1 could only start overlong forms of ASCII, so they are left to
        // the byte-by-byte copy below.
        if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < pText.size() && isContinuation(pText[i + 1])) {
            const char32_t c =
                (char32_t{b0 & 0x1Fu} << 6) | (static_cast<unsigned char>(pText[i + 1]) & 0x3Fu);
            appendUtf8(out, toLowerCodePoint(c));
            i += 2;
            continue;
        }
        // Lead byte 0xEF covers U+F000 to U+FFFF, where the full-width letters are. Chinese
        // characters with other lead bytes need no decoding because they have no case.
        if (b0 == 0xEF && i + 2 < pText.size() && isContinuation(pText[i + 1]) &&
            isContinuation(pText[i + 2])) {
            const char32_t c = (char32_t{b0 & 0x0Fu} << 12) |
                               (char32_t{static_cast<unsigned char>(pText[i + 1]) & 0x3Fu} << 6) |
                               (static_cast<unsigned char>(pText[i + 2]) & 0x3Fu);
            appendUtf8(out, toLowerCodePoint(c));
            i += 3;
            continue;
        }
        // Other sequences and broken ones are copied a byte at a time; their continuation bytes
        // also end up here, so nothing is lost.
        out += pText[i];
        ++i;
    }
    return out;
}

// Counts code points by skipping continuation bytes: the nine bytes of 王八蛋 give 3.
std::size_t countCharacters(std::string_view pText) {
    std::size_t count = 0;
    for (const char c : pText) {
        if (!isContinuation(static_cast<unsigned char>(c))) {
            ++count;
        }
    }
    return count;
}

// Every occurrence replaced, left to right, the replacement not searched again.
bool replaceAll(std::string& pText, std::string_view pWord, std::string_view pMask) {
    std::size_t pos = pText.find(pWord);
    if (pos == std::string::npos) {
        return false;
    }
    std::string out;
    out.reserve(pText.size());
    std::size_t from = 0;
    // pWord must not be empty, or the search would find the same position again and the loop would
    // not end. The add methods keep empty entries out of the lists.
    while (pos != std::string::npos) {
        out.append(pText, from, pos - from);
        out += pMask;
        from = pos + pWord.size();
        pos = pText.find(pWord, from);
    }
    out.append(pText, from, std::string::npos);
    pText = std::move(out);
    return true;
}

// A replacement puts only mask characters into the text, so an entry that is not in the text
// before the pass can only appear during it when it holds a mask character.
bool hasMaskCharacter(std::string_view pWord) {
    return pWord.find_first_of("*@#$") != std::string_view::npos;
}

template <class MaskOf>
void replaceEntries(std::string& pText, const Collections::CList<std::string>& pList,
                    const CWordMatcher& pMatcher, MaskOf pMaskOf) {
    // One scan before the pass replaces a search per entry; the flags are read by list index, so
    // the matcher must be built from this same list. A flagged entry may be gone by its turn
    // because an earlier one masked it, and then replaceAll() changes nothing.
    const std::vector<bool> present = pMatcher.findPresent(pText);
    for (std::size_t i = 0; i < pList.std::vector<std::string>::size(); ++i) {
        const std::string& word = pList[i];
        if (present[i] || hasMaskCharacter(word)) {
            replaceAll(pText, word, pMaskOf(word));
        }
    }
}

}  // namespace

// A derived class's overrides cannot run during construction; the qualified calls make it plain
// that these versions fill the lists.
CFilterWords::CFilterWords() {
    for (const std::string_view word : CFilterWordsDefaults::wordsEN()) {
        CFilterWords::addWordEN(word);
    }
    for (const std::string_view word : CFilterWordsDefaults::wordsTW()) {
        CFilterWords::addWordTW(word);
    }
}

CFilterWords::~CFilterWords() = default;

std::shared_ptr<CFilterWords> CFilterWords::getInstance() {
    if (!sCFilterWords) {
        sCFilterWords = std::make_shared<CFilterWords>();
    }
    return sCFilterWords;
}

void CFilterWords::addWordTW(std::optional<std::string_view> pKey) {
    if (mIsDisposed) {
        CLog::e("CFilterWords.addWordTW: the filter is disposed");
        return;
    }
    // An empty entry would be found in every text.
    if (!pKey || pKey->empty()) {
        CLog::w("CFilterWords.addWordTW: empty entry ignored");
        return;
    }
    std::string key(*pKey);
    if (!mArrayListTW.containsValue(key)) {
        mArrayListTW.add(std::move(key));
        // The old matcher does not know the new entry. A duplicate leaves the list unchanged, so
        // the matcher is kept.
        mMatcherTW.reset();
    }
}

void CFilterWords::addWordEN(std::optional<std::string_view> pOriginStr) {
    if (mIsDisposed) {
        CLog::e("CFilterWords.addWordEN: the filter is disposed");
        return;
    }
    // An empty entry would be the bare space and mask every space.
    if (!pOriginStr || pOriginStr->empty()) {
        CLog::w("CFilterWords.addWordEN: empty entry ignored");
        return;
    }
    // The space ties the entry to the start of a word: " crap" is found in " crappy " but not in "
    // scrap ".
    std::string key = " " + std::string(*pOriginStr);
    if (!mArrayListEN.containsValue(key)) {
        mArrayListEN.add(std::move(key));
        mMatcherEN.reset();
    }
}

// The matcher goes with the words, since its flags would otherwise refer to indexes of the old
// list.
void CFilterWords::clearWordTW() {
    mArrayListTW.clear();
    mMatcherTW.reset();
}

void CFilterWords::clearWordEN() {
    mArrayListEN.clear();
    mMatcherEN.reset();
}

bool CFilterWords::isHasDirtyWord(std::optional<std::string_view> pOriginText) {
    if (!pOriginText) {
        return false;
    }
    if (mIsDisposed) {
        CLog::e("CFilterWords.isHasDirtyWord: the filter is disposed");
        return false;
    }
    if (matcherTW().containsAny(*pOriginText)) {
        return true;
    }
    // The space in front lets an entry match the very first word of the text as well.
    return matcherEN().containsAny(" " + toLowerText(*pOriginText) + " ");
}

std::optional<std::string> CFilterWords::getReplaceFilterWord(std::optional<std::string_view> pOriginText) {
    if (!pOriginText) {
        return std::nullopt;
    }
    if (mIsDisposed) {
        CLog::e("CFilterWords.getReplaceFilterWord: the filter is disposed");
        return std::string(*pOriginText);
    }
    // The Chinese pass runs first, on the text in its original case; the English pass then works
    // on the lower-cased result. An English entry includes its leading space, so that space is
    // masked too: "Damn it" becomes " damn it " and then "*@# it ".
    std::string text(*pOriginText);
    replaceEntries(text, mArrayListTW, matcherTW(), getMaskTW);
    text = " " + toLowerText(text) + " ";
    replaceEntries(text, mArrayListEN, matcherEN(), [](std::string_view) { return MaskEN; });
    return text;
}

void CFilterWords::dispose() {
    mArrayListTW.clear();
    mArrayListEN.clear();
    mArrayListTW.shrink_to_fit();
    mArrayListEN.shrink_to_fit();
    mMatcherTW.reset();
    mMatcherEN.reset();
    // Nothing clears this flag again, so the add methods cannot refill the lists afterwards.
    mIsDisposed = true;
    // Moved out first: the shared pointer may hold the last reference to this filter.
    const std::shared_ptr<CFilterWords> shared = std::move(sCFilterWords);
    sCFilterWords.reset();
}

// The mask grows with the word up to four characters, and longer words share the last one. The
// count is in characters, not bytes, so 王八 with its six bytes gives "*@".
std::string_view CFilterWords::getMaskTW(std::string_view pWord) {
    switch (countCharacters(pWord)) {
        case 0:
        case 1:
            return "*";
        case 2:
            return "*@";
        case 3:
            return "*@#";
        default:
            return "*@#$";
    }
}

// Builds the matcher only when an earlier change has dropped it. The reference is good until the
// next addition, clear or dispose() resets the pointer.
const CWordMatcher& CFilterWords::matcherTW() {
    if (!mMatcherTW) {
        mMatcherTW = std::make_unique<CWordMatcher>(mArrayListTW);
    }
    return *mMatcherTW;
}

const CWordMatcher& CFilterWords::matcherEN() {
    if (!mMatcherEN) {
        mMatcherEN = std::make_unique<CWordMatcher>(mArrayListEN);
    }
    return *mMatcherEN;
}

}  // namespace Assets::Scripts::CUtility::Util
