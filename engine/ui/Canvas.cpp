#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/SceneNode.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"

namespace engine {

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = isAttached() ? getComponent<CanvasScaler>() : nullptr;
    return scaler != nullptr && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

Vector2 Canvas::size() const {
    const float s = scaleFactor();
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / s;
}

std::vector<Graphic*> Canvas::graphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    if (!isActiveAndEnabled()) {
        return out;
    }
    for (Graphic* g : getComponentsInChildren<Graphic>()) {
        if (g->isActiveAndEnabled() && g->node().getComponentInParent<Canvas>(true) == this) {
            out.push_back(g);
        }
    }
    return out;
}

std::vector<Canvas*> Canvas::canvasesInDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : SceneNode::findObjectsOfType<Canvas>()) {
        if (c->isActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

}  // namespace engine
