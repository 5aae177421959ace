#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/CUtility/Collections/CList.h"

namespace Assets::Scripts::CUtility::Collections {

// Conversions between lists, arrays and texts, and list checks.
class CListUtil {
public:
    CListUtil() = delete;

    // The texts as an array; no result for an absent or empty list.
    static std::optional<std::vector<std::string>> toArr(const CList<std::string>* pList);
    // The texts as a new list; no result for an absent or empty array.
    static std::optional<CList<std::string>> arrayToCList(const std::vector<std::string>* pArrStr);
    // A new list holding the one text; no result for an absent or empty text.
    static std::optional<CList<std::string>> stringToCList(std::optional<std::string_view> pStr);

    // Whether the list holds each whole number from pFromNum to pToNum exactly once, in any order.
    // false for an absent list.
    static bool checkIsSeq(const CList<int>* pArrayList, int pFromNum, int pToNum);

    // A copy of pListOrigin from which, for each item of pListRemove in order, the first equal item
    // is removed.
    template <class T>
    static CList<T> removeList(const CList<T>& pListOrigin, const CList<T>& pListRemove) {
        CList<T> result = pListOrigin;
        for (const T& item : pListRemove) {
            const auto found = std::find(result.begin(), result.end(), item);
            if (found != result.end()) {
                result.erase(found);
            }
        }
        return result;
    }
};

}  // namespace Assets::Scripts::CUtility::Collections
