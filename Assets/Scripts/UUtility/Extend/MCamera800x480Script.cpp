/*
 * Fits the design into the screen by choosing bars from width / height, or none near the design
 * shape.
 */
#include "Assets/Scripts/UUtility/Extend/MCamera800x480Script.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Assets::Scripts::UUtility::Extend {

void MCamera800x480Script::adapt(float pAspect) {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr) {
        return;
    }
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    if (pAspect > 1.667f) {
        // A 2:1 screen gives about 0.833.
        camera->setRect(pillarboxViewport(1.6666666f / pAspect));
    } else if (pAspect < 1.665f) {
        // A 4:3 screen has height / width 0.75, giving 0.8.
        camera->setRect(letterboxViewport(0.6f / (height / width)));
    } else {
        // Removes bars set by an earlier call.
        camera->setRect(engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    }
}

}  // namespace Assets::Scripts::UUtility::Extend
