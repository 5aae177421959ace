#pragma once

#include <optional>
#include <string_view>

namespace Assets::Scripts::UUtility::Util {

class USceneNodeUtil {
public:
    USceneNodeUtil() = delete;

    // The index in a clone's name: "Coin (12)" gives 12, the text between the first "(" and the
    // last ")" read as an int (0, with the conversion error on the error stream, when it is not a
    // number). -1 for an absent or empty name and for a name without such a pair of brackets.
    static int getIndexParseName(std::optional<std::string_view> pSceneNode_Name);
};

}  // namespace Assets::Scripts::UUtility::Util
