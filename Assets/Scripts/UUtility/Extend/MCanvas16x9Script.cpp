/*
 * Resizes the interface root so that its height follows the screen aspect while its width stays
 * fixed.
 */
#include "Assets/Scripts/UUtility/Extend/MCanvas16x9Script.h"

#include "Assets/Scripts/UUtility/Const/ConstCanvas.h"
#include "Assets/Scripts/UUtility/Log/ULog.h"
#include "Assets/Scripts/UUtility/Util/UGetUtil.h"
#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"

namespace Assets::Scripts::UUtility::Extend {

void MCanvas16x9Script::adapt(float pAspect) {
    Log::ULog::d("change Canvas height");
    auto* rect = Util::UGetUtil::getComponent<engine::RectTransform>("Canvas");
    // Without that object the layout stays as it is and only a warning is logged.
    if (rect == nullptr) {
        engine::Debug::logWarning("MCanvas16x9Script: there is no \"Canvas\" with a RectTransform");
        return;
    }
    const float width = Const::ConstCanvas::DesignWidth;
    // A 4:3 screen gives 960 x 720, a 16:9 one 960 x 540.
    rect->setSizeDelta({width, width / pAspect});
}

}  // namespace Assets::Scripts::UUtility::Extend
