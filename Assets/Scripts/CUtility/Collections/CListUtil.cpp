/*
 * Converts between CList, vectors and single texts, and checks whether a list of ints covers a
 * range. The conversions treat null and empty input alike and answer with nullopt, so a container
 * that comes back holds at least one element. Each call reads only its arguments and keeps no
 * state.
 */
#include "Assets/Scripts/CUtility/Collections/CListUtil.h"

#include <cstdint>

namespace Assets::Scripts::CUtility::Collections {

std::optional<std::vector<std::string>> CListUtil::toArr(const CList<std::string>* pList) {
    if (pList == nullptr || pList->empty()) {
        return std::nullopt;
    }
    return std::vector<std::string>(pList->begin(), pList->end());
}

std::optional<CList<std::string>> CListUtil::arrayToCList(const std::vector<std::string>* pArrStr) {
    if (pArrStr == nullptr || pArrStr->empty()) {
        return std::nullopt;
    }
    return CList<std::string>(pArrStr->begin(), pArrStr->end());
}

std::optional<CList<std::string>> CListUtil::stringToCList(std::optional<std::string_view> pStr) {
    if (!pStr || pStr->empty()) {
        return std::nullopt;
    }
    CList<std::string> list;
    list.add(std::string(*pStr));
    return list;
}

bool CListUtil::checkIsSeq(const CList<int>* pArrayList, int pFromNum, int pToNum) {
    if (pArrayList == nullptr) {
        return false;
    }
    // Computed in 64 bits because the length of a wide range does not fit an int. The range 3 to 5
    // gives 3; 5 to 4 gives 0, which an empty list matches, so the answer is true; 5 to 3 gives
    // -1, which no size equals, so the vector below never gets a negative length.
    const std::int64_t count = static_cast<std::int64_t>(pToNum) - pFromNum + 1;
    if (count != static_cast<std::int64_t>(pArrayList->size())) {
        return false;
    }
    // With the count equal to the range's length, every number occurs exactly when each item is
    // a number of the range not seen before.
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    for (const int item : *pArrayList) {
        if (item < pFromNum || item > pToNum) {
            return false;
        }
        const auto index = static_cast<std::size_t>(static_cast<std::int64_t>(item) - pFromNum);
        if (seen[index]) {
            return false;
        }
        seen[index] = true;
    }
    return true;
}

}  // namespace Assets::Scripts::CUtility::Collections
