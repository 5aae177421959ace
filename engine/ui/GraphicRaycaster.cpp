/*
 * Scans the canvas node's components for raycasters to decide whether the pointer can hit the
 * canvas.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/SceneNode.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool GraphicRaycaster::canvasTakesPointer(const Canvas& canvas) {
    const SceneNode& node = canvas.node();
    bool found = false;
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        if (const auto* r = dynamic_cast<const GraphicRaycaster*>(node.component(i)); r != nullptr) {
            if (r->isActiveAndEnabled()) {
                return true;
            }
            found = true;
        }
    }
    // One active raycaster is enough; inactive ones block only when none is active.
    return !found;
}

}  // namespace engine
