#include "Assets/Scripts/UUtility/Extend/MAllChildRendererOrderScript.h"

#include "engine/render/Renderer.h"

namespace Assets::Scripts::UUtility::Extend {

void MAllChildRendererOrderScript::onStart() {
    // Every component of the object leads to the same renderer: the object's first one.
    if (auto* renderer = node().getComponent<engine::Renderer>()) {
        renderer->setSortingLayerName(P_SortingLayerName);
        renderer->setSortingOrder(P_SortingOrder);
    }
}

}  // namespace Assets::Scripts::UUtility::Extend
