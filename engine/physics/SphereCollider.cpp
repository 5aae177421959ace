/*
 * Turns a sphere's radius and the node's scales into a circle fixture on a physics body, and
 * refreshes the collider when the radius changes.
 */
#include "engine/physics/SphereCollider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::setRadius(float radius) {
    mRadius = radius;
    refresh();
}

b2Fixture* SphereCollider::createFixture(b2Body& body, float x, float y, float /*angle*/, float scaleX,
                                         float scaleZ) const {
    b2CircleShape shape;
    shape.m_p.Set(x, y);
    // Negative radii count by their size: -0.5 under scales 2 and 3 gives 1.5.
    shape.m_radius = std::fabs(mRadius) * std::max(scaleX, scaleZ);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.0f;
    def.friction = 0.6f;
    return body.CreateFixture(&def);
}

}  // namespace engine
