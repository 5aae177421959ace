#pragma once

#include "engine/core/Cloneable.h"
#include "engine/physics/Collider.h"

namespace engine {

// A box on the ground plane: size x by z (y is kept but not used), around center.
class BoxCollider : public Collider {
    ENGINE_CLONEABLE(BoxCollider)

public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    const Vector3& size() const { return mSize; }
    void setSize(const Vector3& size);

protected:
    b2Fixture* createFixture(b2Body& body, float x, float y, float angle, float scaleX,
                             float scaleZ) const override;

private:
    Vector3 mSize = Vector3::one();
};

}  // namespace engine
