#pragma once

#include <string_view>

namespace Assets::Scripts::UUtility::IO {

// Bool flags in the stored settings, as the int 1 (true) or 0 (false).
class UPrefsUtil {
public:
    UPrefsUtil() = delete;

    static void setBool(std::string_view pKey, bool pBool, bool pIsSaveRightNow);
    // Stores and commits.
    static void setBool(std::string_view pKey, bool pBool);
    // True exactly when the stored int is 1 (a missing key is false).
    static bool getBool(std::string_view pKey);
};

}  // namespace Assets::Scripts::UUtility::IO
