/*
 * Answers from the node's TextMesh, looked up on each call, and falls back on the renderer's own
 * mesh box without one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneNode.h"
#include "engine/render/TextMesh.h"

namespace engine {

Bounds MeshRenderer::localBounds() const {
    if (const TextMesh* text = getComponent<TextMesh>()) {
        return text->localBounds();
    }
    return mMeshBounds;
}

bool MeshRenderer::hasContent() const {
    const TextMesh* text = getComponent<TextMesh>();
    return text == nullptr || !text->text().empty();
}

}  // namespace engine
