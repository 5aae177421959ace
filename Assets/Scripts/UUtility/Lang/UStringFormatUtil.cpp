/*
 * Builds a short coordinate text by joining two CNumberText::formatFixed results, with no space
 * after the comma and nothing kept between calls.
 */
#include "Assets/Scripts/UUtility/Lang/UStringFormatUtil.h"

#include "Assets/Scripts/CUtility/Lang/CNumberText.h"

namespace Assets::Scripts::UUtility::Lang {

std::string UStringFormatUtil::getLocationString(const engine::Vector3& pVector3) {
    using CUtility::Lang::CNumberText;
    return "(" + CNumberText::formatFixed(pVector3.x, 2) + "," + CNumberText::formatFixed(pVector3.y, 2) +
           ")";
}

}  // namespace Assets::Scripts::UUtility::Lang
