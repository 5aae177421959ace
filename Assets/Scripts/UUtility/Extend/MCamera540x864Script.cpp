/*
 * Picks letterbox, pillarbox or full viewport by comparing the screen's height / width with the
 * design's.
 */
#include "Assets/Scripts/UUtility/Extend/MCamera540x864Script.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Assets::Scripts::UUtility::Extend {

void MCamera540x864Script::adapt(float pAspect) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr) {
        return;
    }
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    if (pAspect > 1.601f) {
        // Equals 1.6 / aspect: a 1080 x 2160 screen gives 0.8.
        const float a = 864.0f / (height / (width / 540.0f));
        camera->setRect(letterboxViewport(a));
    } else if (pAspect < 1.599f) {
        // Equals aspect / 1.6: a 1200 x 1600 screen gives about 0.833.
        const float b = 540.0f / (width / (height / 864.0f));
        camera->setRect(pillarboxViewport(b));
    } else {
        // Clears bars left by an earlier call.
        camera->setRect(engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    }
}

}  // namespace Assets::Scripts::UUtility::Extend
