#pragma once

#include "engine/platform/RuntimePlatform.h"

namespace Assets::Scripts::UUtility::Util {

class UApp {
public:
    UApp() = delete;

    static void quitGame();
    // A screen diagonal of at least 8 inches: sqrt(width² + height²) / dpi. A screen without a
    // density (dpi 0 or less) is no tablet.
    static bool checkIsTabletDevice();
    static bool checkIsTabletDevice(int pWidth, int pHeight, float pDpi);
    static bool checkIsAndroidOrIOS();
    static bool checkIsAndroidOrIOS(engine::RuntimePlatform pPlatform);
    // The Windows player or the Windows editor.
    static bool checkIsPcOrEditor();
    static bool checkIsPcOrEditor(engine::RuntimePlatform pPlatform);
};

}  // namespace Assets::Scripts::UUtility::Util
