#pragma once

#include "engine/core/Cloneable.h"
#include "engine/physics/Collider.h"

namespace engine {

// A sphere cut by the ground plane: a circle of radius around center (scaled by the larger of the
// node's x and z scales).
class SphereCollider : public Collider {
    ENGINE_CLONEABLE(SphereCollider)

public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    float radius() const { return mRadius; }
    void setRadius(float radius);

protected:
    b2Fixture* createFixture(b2Body& body, float x, float y, float angle, float scaleX,
                             float scaleZ) const override;

private:
    float mRadius = 0.5f;
};

}  // namespace engine
