/*
 * Answers questions about the device and platform and quits the application. The checks without
 * arguments read the engine's current values and pass them to overloads that depend on their
 * arguments alone.
 */
#include "Assets/Scripts/UUtility/Util/UApp.h"

#include <cmath>

#include "engine/platform/Application.h"
#include "engine/render/Screen.h"

namespace Assets::Scripts::UUtility::Util {

namespace {
constexpr double kTabletInches = 8.0;
}

void UApp::quitGame() {
    engine::Application::quit();
}

bool UApp::checkIsTabletDevice() {
    return checkIsTabletDevice(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
}

bool UApp::checkIsTabletDevice(int pWidth, int pHeight, float pDpi) {
    // Written as a negated comparison so that a NaN density is rejected too.
    if (!(pDpi > 0.0f)) {
        return false;
    }
    // Squaring in double avoids int overflow. For example, 2048 x 1536 at 264 dpi has a diagonal
    // of 2560 pixels, about 9.7 inches, and counts as a tablet.
    const double width = pWidth;
    const double height = pHeight;
    return std::sqrt(width * width + height * height) / pDpi >= kTabletInches;
}

bool UApp::checkIsAndroidOrIOS() {
    return checkIsAndroidOrIOS(engine::Application::platform());
}

bool UApp::checkIsAndroidOrIOS(engine::RuntimePlatform pPlatform) {
    return pPlatform == engine::RuntimePlatform::Android ||
           pPlatform == engine::RuntimePlatform::IPhonePlayer;
}

bool UApp::checkIsPcOrEditor() {
    return checkIsPcOrEditor(engine::Application::platform());
}

bool UApp::checkIsPcOrEditor(engine::RuntimePlatform pPlatform) {
    return pPlatform == engine::RuntimePlatform::WindowsPlayer ||
           pPlatform == engine::RuntimePlatform::WindowsEditor;
}

}  // namespace Assets::Scripts::UUtility::Util
