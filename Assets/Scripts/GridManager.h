#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class SceneNode;
class Transform;
}  // namespace engine

// The ground grid: follows the car and scrolls its texture against the car's heading.
class GridManager : public engine::Behaviour {
    ENGINE_CLONEABLE(GridManager)
public:
    // The transform followed (the car's).
    engine::Transform* referenceTransform = nullptr;
    // The grid's material.
    std::shared_ptr<engine::Material> gridMaterial;
    // Own position minus the car's.
    engine::Vector3 offsetPosition;
    float movementSpeedOffset = 0.2f;

    GridManager() = default;
    GridManager(const GridManager& other);

protected:
    void onFixedUpdate() override;

private:
    // The node of referenceTransform, so that a destroyed car is noticed.
    engine::Ref<engine::SceneNode> mReferenceNode;
};
