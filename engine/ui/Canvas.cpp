#include "engine/ui/Canvas.h"

#include "engine/core/SceneNode.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = isAttached() ? getComponent<CanvasScaler>() : nullptr;
    return scaler != nullptr && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

Vector2 Canvas::size() const {
    const float s = scaleFactor();
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / s;
}

}  // namespace engine
