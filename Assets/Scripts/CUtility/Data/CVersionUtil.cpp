/*
 * Formats an int version as a dotted text by inserting dots at fixed positions.
 */
#include "Assets/Scripts/CUtility/Data/CVersionUtil.h"

namespace Assets::Scripts::CUtility::Data {

std::string CVersionUtil::toVersionNameWithV(std::int32_t pIntVersion) {
    const std::string plain = "v" + std::to_string(pIntVersion);
    std::string dotted = plain;
    for (const std::size_t at : {std::size_t{2}, std::size_t{4}}) {
        // The second round measures the text with the first dot already in it: "v12" has become
        // "v1.2", so index 4 is its end and still allowed.
        if (at > dotted.size()) {
            return plain;
        }
        dotted.insert(at, ".");
    }
    return dotted;
}

}  // namespace Assets::Scripts::CUtility::Data
