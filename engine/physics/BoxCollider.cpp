/*
 * Turns a box size into a Box2D polygon fixture; setSize() goes through the base class's
 * refresh(), which calls createFixture() again when a shape exists.
 */
#include "engine/physics/BoxCollider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinHalfExtent = 0.005f;

}  // namespace

void BoxCollider::setSize(const Vector3& size) {
    mSize = size;
    refresh();
}

b2Fixture* BoxCollider::createFixture(b2Body& body, float x, float y, float angle, float scaleX,
                                      float scaleZ) const {
    b2PolygonShape shape;
    // A width of 2 scaled by 3 gives a half extent of 3; the floor keeps zero sizes from
    // degenerating.
    const float hx = std::max(kMinHalfExtent, 0.5f * std::fabs(mSize.x) * scaleX);
    const float hy = std::max(kMinHalfExtent, 0.5f * std::fabs(mSize.z) * scaleZ);
    shape.SetAsBox(hx, hy, b2Vec2(x, y), angle);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.0f;
    def.friction = 0.6f;
    return body.CreateFixture(&def);
}

}  // namespace engine
