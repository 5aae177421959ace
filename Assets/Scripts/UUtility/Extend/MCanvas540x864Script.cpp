/*
 * Switches the object's interface scaler between matching width and height.
 */
#include "Assets/Scripts/UUtility/Extend/MCanvas540x864Script.h"

#include "engine/ui/CanvasScaler.h"

namespace Assets::Scripts::UUtility::Extend {

void MCanvas540x864Script::adapt(float pAspect) {
    if (engine::CanvasScaler* scaler = ownCanvasScaler()) {
        // 0 matches width, 1 height; an aspect of 1.6 takes height.
        scaler->setMatchWidthOrHeight(pAspect > 1.601f ? 0.0f : 1.0f);
    }
}

}  // namespace Assets::Scripts::UUtility::Extend
