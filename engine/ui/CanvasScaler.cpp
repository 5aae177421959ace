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
    const float byWidth = static_cast<float>(Screen::width()) / mReference.x;
    const float byHeight = static_cast<float>(Screen::height()) / mReference.y;
    switch (mMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float logWidth = std::log2(byWidth);
    const float logHeight = std::log2(byHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * mMatch);
}

}  // namespace engine
