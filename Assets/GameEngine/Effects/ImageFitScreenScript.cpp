/*
 * Keeps an image's rectangle as large as the screen. The first frame fits it, and later frames
 * compare the screen with the size last fitted, so the rectangle is rewritten just after a change.
 */
#include "Assets/GameEngine/Effects/ImageFitScreenScript.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void ImageFitScreenScript::onStart() {
    auto* rect = getComponent<engine::RectTransform>();
    if (getComponent<engine::Image>() == nullptr || rect == nullptr) {
        engine::Debug::logWarning("ImageFitScreenScript: no image on " + node().name());
        return;
    }
    fit(*rect);
}

void ImageFitScreenScript::onUpdate() {
    auto* rect = getComponent<engine::RectTransform>();
    if (rect != nullptr &&
        (engine::Screen::width() != mFittedWidth || engine::Screen::height() != mFittedHeight)) {
        fit(*rect);
    }
}

void ImageFitScreenScript::fit(engine::RectTransform& pRect) {
    // Remembering the size here is what stops the per-frame check from fitting again.
    mFittedWidth = engine::Screen::width();
    mFittedHeight = engine::Screen::height();
    const engine::Canvas* canvas = pRect.canvas();
    // A 1920 pixel width at a canvas scale of 1.5 becomes 1280 units. Without a canvas, or with a
    // scale of 0 or less, dividing by 1 keeps plain pixels.
    const float scale = canvas != nullptr && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    pRect.setSizeDelta(engine::Vector2(static_cast<float>(engine::Screen::width()) / scale,
                                       static_cast<float>(engine::Screen::height()) / scale));
}
