/*
 * Turns the screen size into a scale factor, or hands back a fixed one. The setters ignore values
 * that are not finite, so a bad input keeps the previous setting.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {

void CanvasScaler::setReferenceResolution(Vector2 size) {
    if (std::isfinite(size.x) && std::isfinite(size.y) && size.x >= 1.0f && size.y >= 1.0f) {
        mReference = size;
    }
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    if (std::isfinite(match)) {
        mMatch = Mathf::clamp01(match);
    }
}

void CanvasScaler::setConstantScaleFactor(float factor) {
    if (std::isfinite(factor) && factor > 0.0f) {
        mConstant = factor;
    }
}

float CanvasScaler::scaleFactor() const {
    if (mMode == ScaleMode::ConstantPixelSize) {
        return mConstant;
    }
    const int width = Screen::width();
    const int height = Screen::height();
    // A 1600 by 600 screen with an 800 by 600 reference gives 2 and 1: Expand takes 1, Shrink
    // takes 2, and a match of 0.5 blends the logarithms 1 and 0 to 0.5, a factor of about 1.41.
    const float byWidth = static_cast<float>(width) / mReference.x;
    const float byHeight = static_cast<float>(height) / mReference.y;
    switch (mMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // The logarithms are taken again only when an input of the blend has changed.
    if (mBlend.width != width || mBlend.height != height || mBlend.reference.x != mReference.x ||
        mBlend.reference.y != mReference.y || mBlend.match != mMatch) {
        const float logWidth = std::log2(byWidth);
        const float logHeight = std::log2(byHeight);
        mBlend = {width, height, mReference, mMatch, std::exp2(logWidth + (logHeight - logWidth) * mMatch)};
    }
    return mBlend.factor;
}

}  // namespace engine
