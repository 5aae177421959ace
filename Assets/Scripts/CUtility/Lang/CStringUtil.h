#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/CUtility/Collections/CList.h"

namespace Assets::Scripts::CUtility::Lang {

// Small text operations: splitting, zero-filling and the parts of a path. An absent text is
// std::nullopt; the operations that give a text give the empty text for it.
class CStringUtil {
public:
    CStringUtil() = delete;

    static bool isEmpty(std::optional<std::string_view> pStr);

    // The pieces between the occurrences of pSplitter, left to right, empty pieces dropped. An
    // empty splitter never matches; an absent text has no pieces.
    static std::vector<std::string> split(std::optional<std::string_view> pOrigin,
                                          std::string_view pSplitter);
    // The pieces between occurrences of any separator of the list (at each place the first one of
    // the list that matches), empty pieces dropped. No result for an absent text, an absent list or
    // an empty list. Empty separators never match.
    static std::optional<Collections::CList<std::string>> split(
        std::optional<std::string_view> pOrigin, const Collections::CList<std::string>* pCListSplitter);

    // "0" put in front until the text is pMaxLength long (in UTF-16 units, as the stored texts
    // count); a text of that length or longer unchanged. No result for an absent text.
    static std::optional<std::string> addZeroFront(std::optional<std::string_view> pStr, int pMaxLength);
    // The int in decimal, zero-filled as above: -5 to length 4 gives "00-5".
    static std::string addZeroFront(int pInt, int pMaxLength);

    // The part before the first occurrence of pSplit (the last one when pIsSearchSplitFromTail);
    // the whole text when it does not occur.
    static std::string getHeadString(std::optional<std::string_view> pString, std::string_view pSplit,
                                     bool pIsSearchSplitFromTail);
    // The part after the first (or last) occurrence of pSplit; the empty text when it does not occur.
    static std::string getTailString(std::optional<std::string_view> pString, std::string_view pSplit,
                                     bool pIsSearchSplitFromTail);

    // The part before the last "\" if there is one, else before the last "/", else the empty text.
    static std::string getFolderPath(std::optional<std::string_view> pFilePath);
    // The part after the last "\" if there is one, else after the last "/", else the path itself.
    static std::string getFileName(std::optional<std::string_view> pFilePath);
};

}  // namespace Assets::Scripts::CUtility::Lang
