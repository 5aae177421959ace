/*
 * Logs aspect changes and sets which screen side the interface scaler matches.
 */
#include "Assets/Scripts/UUtility/Extend/MCanvasAspectLandscapeScript.h"

#include "Assets/Scripts/UUtility/Log/ULog.h"
#include "engine/ui/CanvasScaler.h"

namespace Assets::Scripts::UUtility::Extend {

void MCanvasAspectLandscapeScript::onScreenAspectChanged() {
    Log::ULog::d("ScreenAspect change");
}

void MCanvasAspectLandscapeScript::adapt(float pAspect) {
    if (engine::CanvasScaler* scaler = ownCanvasScaler()) {
        // The default 1.777 lies just under 16 / 9, so an exact 16:9 screen matches height.
        scaler->setMatchWidthOrHeight(pAspect >= DesignScreenAspect ? 1.0f : 0.0f);
    }
}

}  // namespace Assets::Scripts::UUtility::Extend
