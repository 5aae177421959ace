#pragma once

#include "engine/platform/NetworkReachability.h"
#include "engine/platform/RuntimePlatform.h"

namespace Assets::Scripts::UUtility::Util {

class UPlatformUtil {
public:
    UPlatformUtil() = delete;

    // The Windows player or the Windows editor.
    static bool checkIsEditorOrPC();
    static bool checkIsEditorOrPC(engine::RuntimePlatform pPlatform);
    // True unless the platform reports the internet as not reachable.
    static bool checkIsHaveInternet();
    static bool checkIsHaveInternet(engine::NetworkReachability pReachability);
};

}  // namespace Assets::Scripts::UUtility::Util
