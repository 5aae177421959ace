/*
 * Enlarges the main camera's orthographic size on tall screens and logs the result.
 */
#include "Assets/Scripts/UUtility/Extend/MCarCamera540x864Script.h"

#include "Assets/Scripts/CUtility/Lang/CNumberText.h"
#include "Assets/Scripts/UUtility/Log/ULog.h"
#include "engine/render/Camera.h"

namespace Assets::Scripts::UUtility::Extend {

void MCarCamera540x864Script::adapt(float pAspect) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr) {
        return;
    }
    // Starting from the stored size, not the camera's current one, keeps repeated calls from
    // compounding.
    float size = P_OriginOrthographicSize;
    if (pAspect > 1.601f) {
        // At aspect 2 the default 20 becomes 25.
        size *= pAspect / 1.6f;
    }
    camera->setOrthographicSize(size);
    Log::ULog::d("adjustCamera orthographicSize:" +
                 CUtility::Lang::CNumberText::formatFloat(camera->orthographicSize()));
}

}  // namespace Assets::Scripts::UUtility::Extend
