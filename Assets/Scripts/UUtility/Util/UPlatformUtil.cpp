/*
 * Small yes-or-no questions about the platform and the network: the editor-or-PC test is left to
 * UApp, while the internet test is decided here from a reachability value.
 */
#include "Assets/Scripts/UUtility/Util/UPlatformUtil.h"

#include "Assets/Scripts/UUtility/Util/UApp.h"
#include "engine/platform/Application.h"

namespace Assets::Scripts::UUtility::Util {

bool UPlatformUtil::checkIsEditorOrPC() {
    return UApp::checkIsPcOrEditor();
}

bool UPlatformUtil::checkIsEditorOrPC(engine::RuntimePlatform pPlatform) {
    return UApp::checkIsPcOrEditor(pPlatform);
}

bool UPlatformUtil::checkIsHaveInternet() {
    return checkIsHaveInternet(engine::Application::internetReachability());
}

bool UPlatformUtil::checkIsHaveInternet(engine::NetworkReachability pReachability) {
    // Every value but NotReachable counts, whatever the kind of connection.
    return pReachability != engine::NetworkReachability::NotReachable;
}

}  // namespace Assets::Scripts::UUtility::Util
