/*
 * Keeps the grid at a fixed offset from the plane and shifts its texture by the plane's heading on
 * each fixed update.
 */
#include "Assets/Scripts/GridManager.h"

#include "Assets/GameEngine/Plane.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

// The followed transform, its node and the offset are not copied, so a clone measures its own
// offset on its first update with a plane.
GridManager::GridManager(const GridManager& other)
    : engine::Behaviour(other),
      gridMaterial(other.gridMaterial),
      movementSpeedOffset(other.movementSpeedOffset) {}

void GridManager::onFixedUpdate() {
    auto* plane = Plane::instance.get();
    if (plane == nullptr) {
        return;
    }
    if (!mReferenceNode || referenceTransform == nullptr) {
        referenceTransform = &plane->transform();
        mReferenceNode = &plane->node();
        offsetPosition = transform().position() - referenceTransform->position();
    }
    transform().setPosition(referenceTransform->position() + offsetPosition);
    if (!gridMaterial) {
        if (auto* renderer = getComponent<engine::Renderer>()) {
            gridMaterial = renderer->material();
        }
    }
    if (gridMaterial) {
        const engine::Vector3 forward = referenceTransform->forward();
        // Depends on time and not on the plane's speed: 0.02 s at 0.2 gives 0.004, taken from y
        // when forward is (0, 0, 1).
        const float step = engine::Time::deltaTime() * movementSpeedOffset;
        const engine::Vector2 offset = gridMaterial->textureOffset(engine::Material::kMainTexture);
        gridMaterial->setTextureOffset(
            engine::Material::kMainTexture,
            engine::Vector2(offset.x - forward.x * step, offset.y - forward.z * step));
    }
}
