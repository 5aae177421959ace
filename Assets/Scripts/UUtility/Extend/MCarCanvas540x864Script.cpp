/*
 * Picks one of two scaler weights from the height-over-width aspect that the base class measures
 * and passes in.
 */
#include "Assets/Scripts/UUtility/Extend/MCarCanvas540x864Script.h"

#include "Assets/Scripts/CUtility/Lang/CNumberText.h"
#include "Assets/Scripts/UUtility/Log/ULog.h"
#include "engine/ui/CanvasScaler.h"

namespace Assets::Scripts::UUtility::Extend {

void MCarCanvas540x864Script::adapt(float pAspect) {
    engine::CanvasScaler* scaler = ownCanvasScaler();
    if (scaler == nullptr) {
        return;
    }
    // 864 / 540 is 1.6; the extra 0.001 keeps a screen of exactly the design shape on the height
    // side despite float rounding.
    const float weight = pAspect > 1.601f ? 0.0f : 1.0f;
    scaler->setMatchWidthOrHeight(weight);
    Log::ULog::d("adjustCanvas matchWidthOrHeight:" + CUtility::Lang::CNumberText::formatFloat(weight));
}

}  // namespace Assets::Scripts::UUtility::Extend
