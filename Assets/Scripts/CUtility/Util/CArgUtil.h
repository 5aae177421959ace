#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::CUtility::Util {

// Command-line arguments.
class CArgUtil {
public:
    CArgUtil() = delete;

    // Whether an argument of the list equals pArg exactly (case-sensitive); false for an absent list
    // or argument.
    static bool checkIsHasArg(const std::vector<std::string>* pArrArgs, std::optional<std::string_view> pArg);
};

}  // namespace Assets::Scripts::CUtility::Util
