/*
 * Selects the screen side the interface scaler matches from height / width.
 */
#include "Assets/Scripts/UUtility/Extend/MCanvasPortraitOld800x480Script.h"

#include "engine/ui/CanvasScaler.h"

namespace Assets::Scripts::UUtility::Extend {

void MCanvasPortraitOld800x480Script::adapt(float pAspect) {
    if (engine::CanvasScaler* scaler = ownCanvasScaler()) {
        // An exact 480 x 800 screen passes the limit and matches width.
        scaler->setMatchWidthOrHeight(pAspect >= 1.666f ? 0.0f : 1.0f);
    }
}

}  // namespace Assets::Scripts::UUtility::Extend
