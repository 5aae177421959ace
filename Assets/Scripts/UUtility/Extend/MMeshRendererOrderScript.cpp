/*
 * Looks the renderer up once on creation, then sends both the first frame and the interface passes
 * through applyOrder, which writes just the settings that differ from their defaults.
 */
#include "Assets/Scripts/UUtility/Extend/MMeshRendererOrderScript.h"

#include "engine/core/Debug.h"
#include "engine/render/MeshRenderer.h"

namespace Assets::Scripts::UUtility::Extend {

void MMeshRendererOrderScript::onCreate() {
    mMeshRenderer = node().getComponent<engine::MeshRenderer>();
    if (!mMeshRenderer) {
        engine::Debug::logWarning("MMeshRendererOrderScript: there is no MeshRenderer on " + node().name());
    }
}

void MMeshRendererOrderScript::onStart() {
    applyOrder();
}

void MMeshRendererOrderScript::onGui() {
    if (P_IsRejustedOnGUI) {
        applyOrder();
    }
}

void MMeshRendererOrderScript::applyOrder() {
    engine::MeshRenderer* renderer = mMeshRenderer.get();
    // onCreate has already warned about a missing renderer, so repeated passes stay quiet.
    if (renderer == nullptr) {
        return;
    }
    if (!P_SortingLayerName.empty()) {
        renderer->setSortingLayerName(P_SortingLayerName);
    }
    // 0 means "leave as it is": changing the field from 5 to 0 later does not reset the renderer.
    if (P_SortingOrder != 0) {
        renderer->setSortingOrder(P_SortingOrder);
    }
}

}  // namespace Assets::Scripts::UUtility::Extend
