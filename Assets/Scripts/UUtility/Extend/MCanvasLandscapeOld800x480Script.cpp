/*
 * Logs aspect changes and selects the screen side that the interface scaler matches.
 */
#include "Assets/Scripts/UUtility/Extend/MCanvasLandscapeOld800x480Script.h"

#include "Assets/Scripts/UUtility/Log/ULog.h"
#include "engine/ui/CanvasScaler.h"

namespace Assets::Scripts::UUtility::Extend {

void MCanvasLandscapeOld800x480Script::onScreenAspectChanged() {
    Log::ULog::d("ScreenAspect change");
}

void MCanvasLandscapeOld800x480Script::adapt(float pAspect) {
    if (engine::CanvasScaler* scaler = ownCanvasScaler()) {
        // 800 / 480 is about 1.6667, just above the limit, so the design shape itself matches
        // height.
        scaler->setMatchWidthOrHeight(pAspect >= 1.666f ? 1.0f : 0.0f);
    }
}

}  // namespace Assets::Scripts::UUtility::Extend
