/*
 * Switches the object's interface scaler between matching height and width.
 */
#include "Assets/Scripts/UUtility/Extend/MCanvas864x540Script.h"

#include "engine/ui/CanvasScaler.h"

namespace Assets::Scripts::UUtility::Extend {

void MCanvas864x540Script::adapt(float pAspect) {
    if (engine::CanvasScaler* scaler = ownCanvasScaler()) {
        // 1 matches height, 0 width; an aspect of 1.6 takes width.
        scaler->setMatchWidthOrHeight(pAspect > 1.601f ? 1.0f : 0.0f);
    }
}

}  // namespace Assets::Scripts::UUtility::Extend
