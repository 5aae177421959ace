#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A shape on the ground plane (x and z of the node's world frame). It belongs to the nearest
// Rigidbody on its node or above it, offset by its node's pose relative to that body (taken when the
// shape is made: re-enable the collider after moving a child); without one it is a static body that
// follows the node's transform. The node's lossy scale (x, z) scales it. A trigger reports overlaps
// (onTriggerEnter / Stay / Exit) and pushes nothing. Disabled or inactive colliders take no part.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return mIsTrigger; }
    void setIsTrigger(bool trigger);
    const Vector3& center() const { return mCenter; }
    void setCenter(const Vector3& center);
    // The body this collider belongs to; null for a static collider.
    Rigidbody* attachedRigidbody() const { return mOwner; }

    // For the physics layer.
    b2Fixture* fixture() const { return mFixture; }

protected:
    Collider() = default;
    Collider(const Collider& other);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Adds this collider's shape to the body: a local frame of (x, y, angle) on the body and the
    // node's scale along world x and z. Gives the fixture.
    virtual b2Fixture* createFixture(b2Body& body, float x, float y, float angle, float scaleX,
                                     float scaleZ) const = 0;
    // Remakes the shape after a setting changed.
    void refresh();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    void attach();
    void detach();
    // Before a step: a static collider follows its node.
    void pullTransform();

    bool mIsTrigger = false;
    Vector3 mCenter;

    PhysicsWorld* mWorld = nullptr;
    Rigidbody* mOwner = nullptr;
    b2Body* mStaticBody = nullptr;
    b2Fixture* mFixture = nullptr;
    std::size_t mStaticIndex = 0;  // in the world's static list
    float mSyncX = 0.0f;
    float mSyncZ = 0.0f;
    float mSyncHeading = 0.0f;
    std::uint64_t mSyncVersion = 0;  // the transform's world version at that time
};

}  // namespace engine
