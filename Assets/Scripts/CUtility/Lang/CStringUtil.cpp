/*
 * Splits, pads and cuts texts and file paths. The functions keep no state and return fresh copies,
 * so results do not depend on the lifetime of the views passed in. An absent input never raises an
 * error, but its result differs: some functions return an empty value, while padding and splitting
 * by a list return nullopt.
 */
#include "Assets/Scripts/CUtility/Lang/CStringUtil.h"

namespace Assets::Scripts::CUtility::Lang {

namespace {

// The length of a UTF-8 text in UTF-16 code units.
std::size_t utf16Length(std::string_view pText) {
    std::size_t length = 0;
    for (const char c : pText) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes (10xxxxxx) add nothing, so each character is counted at its lead
        // byte. A lead byte from 0xF0 starts a four-byte sequence, which takes a surrogate pair,
        // two units, in UTF-16.
        if ((byte & 0xC0) != 0x80) {
            length += byte >= 0xF0 ? 2 : 1;
        }
    }
    return length;
}

std::string zeroFilled(std::string_view pText, int pMaxLength) {
    std::string result;
    const std::size_t length = utf16Length(pText);
    // The sign test comes first because a negative length would turn into a huge unsigned one. "7"
    // at length 3 becomes "007"; a text already long enough is returned unchanged.
    if (pMaxLength > 0 && length < static_cast<std::size_t>(pMaxLength)) {
        result.assign(static_cast<std::size_t>(pMaxLength) - length, '0');
    }
    result.append(pText);
    return result;
}

// The offset of pSplit in pText, searched from the head or the tail; npos when it does not occur.
std::size_t findSplit(std::string_view pText, std::string_view pSplit, bool pFromTail) {
    return pFromTail ? pText.rfind(pSplit) : pText.find(pSplit);
}

// A slash counts only when the path has no backslash at all, even if the slash stands further
// right.
std::size_t lastSeparator(std::string_view pPath) {
    const std::size_t backslash = pPath.rfind('\\');
    return backslash != std::string_view::npos ? backslash : pPath.rfind('/');
}

}  // namespace

bool CStringUtil::isEmpty(std::optional<std::string_view> pStr) {
    return !pStr || pStr->empty();
}

std::vector<std::string> CStringUtil::split(std::optional<std::string_view> pOrigin,
                                            std::string_view pSplitter) {
    std::vector<std::string> pieces;
    if (!pOrigin) {
        return pieces;
    }
    const std::string_view text = *pOrigin;
    if (pSplitter.empty()) {
        if (!text.empty()) {
            pieces.emplace_back(text);
        }
        return pieces;
    }
    std::size_t start = 0;
    // Empty pieces are dropped, so "a,,b," split at "," gives "a" and "b". After a trailing
    // separator start equals the size, which is still a valid position for find.
    while (start <= text.size()) {
        const std::size_t at = text.find(pSplitter, start);
        const std::size_t end = at == std::string_view::npos ? text.size() : at;
        if (end > start) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        if (at == std::string_view::npos) {
            break;
        }
        start = at + pSplitter.size();
    }
    return pieces;
}

std::optional<Collections::CList<std::string>> CStringUtil::split(
    std::optional<std::string_view> pOrigin, const Collections::CList<std::string>* pCListSplitter) {
    // A missing or empty separator list gives nullopt, whereas an empty text with usable
    // separators gives an empty list.
    if (!pOrigin || pCListSplitter == nullptr || pCListSplitter->empty()) {
        return std::nullopt;
    }
    const std::string_view text = *pOrigin;
    Collections::CList<std::string> pieces;
    std::size_t pieceStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t matched = 0;
        for (const std::string& separator : *pCListSplitter) {
            // The first separator in list order wins, not the longest: for "x->y", listing "-"
            // before "->" yields "x" and ">y", the reverse order "x" and "y". Empty separators are
            // skipped because they would match everywhere with length 0 and end the search before
            // later ones are tried.
            if (!separator.empty() && text.compare(i, separator.size(), separator) == 0) {
                matched = separator.size();
                break;
            }
        }
        if (matched == 0) {
            ++i;
            continue;
        }
        if (i > pieceStart) {
            pieces.add(std::string(text.substr(pieceStart, i - pieceStart)));
        }
        i += matched;
        pieceStart = i;
    }
    if (text.size() > pieceStart) {
        pieces.add(std::string(text.substr(pieceStart)));
    }
    return pieces;
}

std::optional<std::string> CStringUtil::addZeroFront(std::optional<std::string_view> pStr, int pMaxLength) {
    if (!pStr) {
        return std::nullopt;
    }
    return zeroFilled(*pStr, pMaxLength);
}

std::string CStringUtil::addZeroFront(int pInt, int pMaxLength) {
    return zeroFilled(std::to_string(pInt), pMaxLength);
}

// Without a match the whole text is the head. For "a/b/c" and "/", searching from the head gives
// "a", from the tail "a/b".
std::string CStringUtil::getHeadString(std::optional<std::string_view> pString, std::string_view pSplit,
                                       bool pIsSearchSplitFromTail) {
    if (!pString) {
        return {};
    }
    const std::size_t at = findSplit(*pString, pSplit, pIsSearchSplitFromTail);
    return std::string(at == std::string_view::npos ? *pString : pString->substr(0, at));
}

// Without a match the tail is empty, unlike getHeadString, so head and tail together never repeat
// the text.
std::string CStringUtil::getTailString(std::optional<std::string_view> pString, std::string_view pSplit,
                                       bool pIsSearchSplitFromTail) {
    if (!pString) {
        return {};
    }
    const std::size_t at = findSplit(*pString, pSplit, pIsSearchSplitFromTail);
    return at == std::string_view::npos ? std::string() : std::string(pString->substr(at + pSplit.size()));
}

// The separator itself is left out: "Icons/a.png" gives "Icons", and a bare file name gives an
// empty text.
std::string CStringUtil::getFolderPath(std::optional<std::string_view> pFilePath) {
    if (!pFilePath) {
        return {};
    }
    const std::size_t at = lastSeparator(*pFilePath);
    return at == std::string_view::npos ? std::string() : std::string(pFilePath->substr(0, at));
}

// A path without a separator is returned whole; one that ends in its separator gives an empty
// name.
std::string CStringUtil::getFileName(std::optional<std::string_view> pFilePath) {
    if (!pFilePath) {
        return {};
    }
    const std::size_t at = lastSeparator(*pFilePath);
    return std::string(at == std::string_view::npos ? *pFilePath : pFilePath->substr(at + 1));
}

}  // namespace Assets::Scripts::CUtility::Lang
