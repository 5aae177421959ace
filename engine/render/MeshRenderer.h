#pragma once

#include "engine/core/Cloneable.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws its node's mesh with its material: the text of a TextMesh on the same node, or otherwise a
// quad whose box is localBounds (1 x 1 in the x/y plane, centred, unless set).
class MeshRenderer final : public Renderer {
    ENGINE_CLONEABLE(MeshRenderer)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    Bounds localBounds() const override;
    // False for a TextMesh with no text.
    bool hasContent() const override;
    // The box of the node's mesh when no TextMesh gives one.
    void setMeshBounds(const Bounds& bounds) { mMeshBounds = bounds; }
    const Bounds& meshBounds() const { return mMeshBounds; }

private:
    Bounds mMeshBounds = Bounds(Vector3::zero(), Vector3(1.0f, 1.0f, 0.0f));
};

}  // namespace engine
