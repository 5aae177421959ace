/*
 * Derives the main camera's orthographic size from the screen aspect.
 */
#include "Assets/Scripts/UUtility/Extend/MCamera16x9Script.h"

#include "Assets/Scripts/UUtility/Const/ConstCanvas.h"
#include "Assets/Scripts/UUtility/Log/ULog.h"
#include "engine/render/Camera.h"

namespace Assets::Scripts::UUtility::Extend {

void MCamera16x9Script::adapt(float pAspect) {
    Log::ULog::d("change Camera orthographicSize");
    if (engine::Camera* camera = mainCamera()) {
        // The size is half the view height: at 16:9 it is 2.7, giving a view 5.4 high and 9.6
        // wide.
        camera->setOrthographicSize(Const::ConstCanvas::DesignWidth / pAspect / 200.0f);
    }
}

}  // namespace Assets::Scripts::UUtility::Extend
