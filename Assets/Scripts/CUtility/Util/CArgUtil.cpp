/*
 * Looks for one exact string in an argument list by linear search, answering false for a null list
 * or an empty optional before either is dereferenced.
 */
#include "Assets/Scripts/CUtility/Util/CArgUtil.h"

#include <algorithm>

namespace Assets::Scripts::CUtility::Util {

bool CArgUtil::checkIsHasArg(const std::vector<std::string>* pArrArgs, std::optional<std::string_view> pArg) {
    if (pArrArgs == nullptr || !pArg) {
        return false;
    }
    return std::any_of(pArrArgs->begin(), pArrArgs->end(),
                       [&](const std::string& arg) { return arg == *pArg; });
}

}  // namespace Assets::Scripts::CUtility::Util
