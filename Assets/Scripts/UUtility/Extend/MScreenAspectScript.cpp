/*
 * Measures the shape of the screen and hands it to the subclass's adapt, first on start and later
 * from interface passes that find a different shape. The other helpers give subclasses the camera,
 * the scaler and centred viewports in fractions of the screen.
 */
#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Assets::Scripts::UUtility::Extend {

float MScreenAspectScript::measureScreenAspect(Measure pMeasure) {
    // Converted before the division so that the quotient keeps its fraction: 864 / 540 gives 1.6.
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    return pMeasure == Measure::WidthByHeight ? width / height : height / width;
}

void MScreenAspectScript::onStart() {
    mOldScreenAspect = measureScreenAspect(mMeasure);
    adapt(mOldScreenAspect);
}

void MScreenAspectScript::onGui() {
    if (!IsRejustedOnGUI) {
        return;
    }
    const float aspect = measureScreenAspect(mMeasure);
    // An exact comparison works because equal ratios give equal quotients: going from 540 x 864 to
    // 1080 x 1728 stays at 1.6 and adapts nothing.
    if (aspect != mOldScreenAspect) {
        // The hook runs while mOldScreenAspect still holds the previous shape.
        onScreenAspectChanged();
        mOldScreenAspect = aspect;
        adapt(aspect);
    }
}

engine::Camera* MScreenAspectScript::mainCamera() const {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Debug::logWarning("Screen adaptation on " + node().name() + ": there is no main camera");
    }
    return camera;
}

engine::CanvasScaler* MScreenAspectScript::ownCanvasScaler() const {
    auto* scaler = node().getComponent<engine::CanvasScaler>();
    if (scaler == nullptr) {
        engine::Debug::logWarning("Screen adaptation on " + node().name() + ": there is no CanvasScaler");
    }
    return scaler;
}

engine::Rect MScreenAspectScript::pillarboxViewport(float pWidth) {
    // Half of the unused width goes to each side: a pWidth of 0.8 gives x 0.1.
    return {(1.0f - pWidth) / 2.0f, 0.0f, pWidth, 1.0f};
}

engine::Rect MScreenAspectScript::letterboxViewport(float pHeight) {
    return {0.0f, (1.0f - pHeight) / 2.0f, 1.0f, pHeight};
}

}  // namespace Assets::Scripts::UUtility::Extend
