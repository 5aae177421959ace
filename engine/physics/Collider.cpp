/*
 * Keeps one Box2D fixture in step with a collider's enabled state and settings. attach() puts it
 * on the owning Rigidbody's body or on a static body of its own, and detach() undoes that; the
 * setters go through refresh(), which runs both. A null mFixture marks a detached collider, so
 * repeated calls do nothing. Static colliders are moved by pullTransform() before each step.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneMath.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Only settings are copied: the copy starts detached and makes its own fixture when enabled.
Collider::Collider(const Collider& other)
    : Behaviour(other), mIsTrigger(other.mIsTrigger), mCenter(other.mCenter) {}

Collider::~Collider() = default;

void Collider::onEnable() {
    attach();
}

void Collider::onDisable() {
    detach();
}

void Collider::onDestroy() {
    detach();
}

void Collider::setIsTrigger(bool trigger) {
    if (mIsTrigger != trigger) {
        mIsTrigger = trigger;
        refresh();
    }
}

void Collider::setCenter(const Vector3& center) {
    mCenter = center;
    refresh();
}

void Collider::refresh() {
    // Before the first attach a setting is just stored. Remaking the shape drops its pairs, so a
    // contact that persists is entered anew.
    if (mFixture != nullptr) {
        detach();
        attach();
    }
}

void Collider::attach() {
    if (mFixture != nullptr) {
        return;
    }
    mWorld = PhysicsWorld::current();
    if (mWorld == nullptr) {
        return;
    }
    Rigidbody* owner = getComponentInParent<Rigidbody>();
    if (owner != nullptr && owner->mBody == nullptr) {
        owner = nullptr;  // not simulated yet: it takes this collider over when it starts
    }
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const float heading = plane::headingOf(t.rotation());
    const Vector3 worldCenter = t.transformPoint(mCenter);
    b2Body* body = nullptr;
    float angle = 0.0f;
    if (owner != nullptr) {
        // The body must hold its node's latest pose before the local point and angle are measured
        // against it.
        owner->pullTransform();
        body = owner->mBody;
        angle = plane::toBodyAngle(heading) - body->GetAngle();
    } else {
        const Vector3 p = t.position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.z);
        def.angle = plane::toBodyAngle(heading);
        mStaticBody = mWorld->world().CreateBody(&def);
        body = mStaticBody;
        mSyncX = p.x;
        mSyncZ = p.z;
        mSyncHeading = heading;
        mSyncVersion = t.worldVersion();
        mWorld->addStatic(*this);
    }
    // With a body at (10, 4), angle 0, a world center of (12, 5) becomes (2, 1).
    const b2Vec2 local = body->GetLocalPoint(b2Vec2(worldCenter.x, worldCenter.z));
    mFixture = createFixture(*body, local.x, local.y, angle, std::fabs(scale.x), std::fabs(scale.z));
    mFixture->SetSensor(mIsTrigger);
    mFixture->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    mOwner = owner;
    if (owner != nullptr) {
        // Adding a fixture makes Box2D recompute mass from density; this puts the configured mass
        // back.
        owner->applyMassData();
    }
}

void Collider::detach() {
    if (mFixture == nullptr) {
        return;
    }
    mWorld->forgetCollider(*this);
    if (mStaticBody != nullptr) {
        mWorld->removeStatic(*this);
        mWorld->destroyBody(mStaticBody);
        mStaticBody = nullptr;
    } else if (mOwner != nullptr && mOwner->mBody != nullptr) {
        // DestroyFixture ends live contacts through the listener, which skips fixtures whose
        // pointer is 0.
        mFixture->GetUserData().pointer = 0;
        mOwner->mBody->DestroyFixture(mFixture);
        mOwner->applyMassData();
    }
    mFixture = nullptr;
    mOwner = nullptr;
}

void Collider::pullTransform() {
    const Transform& t = transform();
    const std::uint64_t version = t.worldVersion();
    if (version == mSyncVersion) {
        return;
    }
    mSyncVersion = version;
    const Vector3 p = t.position();
    const float heading = plane::headingOf(t.rotation());
    if (p.x == mSyncX && p.z == mSyncZ && heading == mSyncHeading) {
        return;
    }
    mSyncX = p.x;
    mSyncZ = p.z;
    mSyncHeading = heading;
    // Only position and heading follow; scale is baked in by attach().
    mStaticBody->SetTransform(b2Vec2(p.x, p.z), plane::toBodyAngle(heading));
}

}  // namespace engine
