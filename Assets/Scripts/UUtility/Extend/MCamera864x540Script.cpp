/*
 * Chooses side bars, top and bottom bars or the full viewport from the screen's width / height.
 */
#include "Assets/Scripts/UUtility/Extend/MCamera864x540Script.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Assets::Scripts::UUtility::Extend {

void MCamera864x540Script::adapt(float pAspect) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr) {
        return;
    }
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    if (pAspect > 1.601f) {
        // A 2:1 screen gives 1.6 / 2 = 0.8.
        camera->setRect(pillarboxViewport(1.6f / pAspect));
    } else if (pAspect < 1.599f) {
        // A 4:3 screen gives 0.625 / 0.75, about 0.833.
        camera->setRect(letterboxViewport(0.625f / (height / width)));
    } else {
        // Undoes bars set by an earlier call.
        camera->setRect(engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    }
}

}  // namespace Assets::Scripts::UUtility::Extend
