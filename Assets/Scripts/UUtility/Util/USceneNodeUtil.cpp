/*
 * Reads a number out of an object's name by cutting out the bracketed text and handing it to
 * CConvert.
 */
#include "Assets/Scripts/UUtility/Util/USceneNodeUtil.h"

#include "Assets/Scripts/CUtility/Lang/CConvert.h"

namespace Assets::Scripts::UUtility::Util {

int USceneNodeUtil::getIndexParseName(std::optional<std::string_view> pSceneNode_Name) {
    if (!pSceneNode_Name || pSceneNode_Name->empty()) {
        return -1;
    }
    const std::string_view name = *pSceneNode_Name;
    const std::size_t open = name.find('(');
    const std::size_t close = name.rfind(')');
    // Brackets in the wrong order, as in ")3(", enclose nothing, and the length below would wrap
    // round.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        return -1;
    }
    // In "Coin (12)" open is 5 and close is 8, so 2 characters from position 6 give "12".
    const std::string_view inside = name.substr(open + 1, close - open - 1);
    return CUtility::Lang::CConvert::toInt(CUtility::Lang::CValue(inside));
}

}  // namespace Assets::Scripts::UUtility::Util
