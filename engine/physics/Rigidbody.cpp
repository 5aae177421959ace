/*
 * Mirrors a node's pose and settings into a Box2D body and carries simulated motion back. Before a
 * step, pullTransform() takes over poses set by code and prepareMove() turns requested moves into
 * velocities; afterwards pushTransform() writes what changed to the node. To tell code's changes
 * from the simulation's, it remembers the transform values and the body values of the last
 * exchange, so code that writes one side must refresh both records. Settings are kept while no
 * body exists and applied when createBody() makes one.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneMath.h"

namespace engine {

namespace {

constexpr float kMinMass = 1e-7f;
constexpr float kPi = 3.14159265358979f;
// Box2D caps a body's travel in one step at b2_maxTranslation.
constexpr float kMaxStepTravel = 0.95f * b2_maxTranslation;

// Exact: Quaternion's == has a tolerance, and a small turn by code must still reach the body.
bool same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

b2Vec2 planar(const Vector3& v) {
    return {v.x, v.z};
}

// Quaternion::angleAxis(degrees, Vector3::up()) to the bit, without the axis' length and division.
Quaternion turnAboutUp(float degrees) {
    constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
    const double half = degrees * kDegToRad * 0.5;
    const double s = std::sin(half);
    return {static_cast<float>(0.0 * s), static_cast<float>(1.0 * s), static_cast<float>(0.0 * s),
            static_cast<float>(std::cos(half))};
}

float wrapAngle(float a) {
    // Picks the shorter way round: from 3.0 to -3.0 the difference is -6.0, which becomes about
    // 0.283 instead of most of a turn back.
    while (a > kPi) {
        a -= 2.0f * kPi;
    }
    while (a < -kPi) {
        a += 2.0f * kPi;
    }
    return a;
}

}  // namespace

// Body, world and pending moves are left out, so a copy does not share the original's b2Body and
// makes its own when enabled.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mMass(other.mMass),
      mDrag(other.mDrag),
      mAngularDrag(other.mAngularDrag),
      mFreezeRotation(other.mFreezeRotation),
      mKinematic(other.mKinematic),
      mUseGravity(other.mUseGravity) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() {
    createBody();
}

void Rigidbody::onDisable() {
    destroyBody();
}

void Rigidbody::onDestroy() {
    destroyBody();
}

void Rigidbody::createBody() {
    if (mBody != nullptr) {
        return;
    }
    mWorld = PhysicsWorld::current();
    if (mWorld == nullptr) {
        return;
    }
    const Transform& t = transform();
    const Vector3 p = t.position();
    b2BodyDef def;
    def.type = mKinematic ? b2_kinematicBody : b2_dynamicBody;
    def.position.Set(p.x, p.z);
    def.angle = plane::toBodyAngle(plane::headingOf(t.rotation()));
    def.linearDamping = std::max(0.0f, mDrag);
    def.angularDamping = std::max(0.0f, mAngularDrag);
    def.fixedRotation = mFreezeRotation;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    mBody = mWorld->world().CreateBody(&def);
    mWorld->addBody(*this);
    // Both records must be filled before colliders attach, because Collider::attach() calls
    // pullTransform() on this body. The body also exists before their static bodies go, so the
    // world does not run empty and get replaced midway.
    readTransform();
    readBody();
    // Colliders that were made before this body (on this node or below) move onto it.
    for (Collider* c : getComponentsInChildren<Collider>()) {
        // A collider without a fixture attaches by itself when enabled, and one under a nearer
        // Rigidbody is not ours to take.
        if (c->mFixture != nullptr && c->getComponentInParent<Rigidbody>() == this) {
            c->detach();
            c->attach();
        }
    }
    applyMassData();
}

void Rigidbody::destroyBody() {
    if (mBody == nullptr) {
        return;
    }
    // Collected first, as detach() destroys fixtures and would break the list being walked. It
    // must also run while mBody is alive, since it removes the fixture through it.
    std::vector<Collider*> colliders;
    for (b2Fixture* f = mBody->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        if (auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer)) {
            colliders.push_back(c);
        }
    }
    for (Collider* c : colliders) {
        c->detach();
    }
    mWorld->removeBody(*this);
    mWorld->destroyBody(mBody);
    // Null before attach() runs again, which takes a Rigidbody without a body as no owner.
    mBody = nullptr;
    mHasMoveTarget = mHasMoveRotation = mMovedByVelocity = false;
    // Colliders still in play go to the next body above, or become static.
    for (Collider* c : colliders) {
        if (c->isActiveAndEnabled()) {
            c->attach();
        }
    }
}

// The shapes give the centre of mass and the shape of the inertia; mass sets the scale.
void Rigidbody::applyMassData() {
    if (mBody == nullptr || mKinematic) {
        return;
    }
    // Box2D replaces a mass of zero or less with 1, hence the small floor.
    const float mass = std::max(kMinMass, mMass);
    b2MassData data;
    if (mBody->GetFixtureList() == nullptr) {
        data.mass = mass;
        data.center.SetZero();
        data.I = mass;  // a body without shapes turns like a unit ring
    } else {
        mBody->ResetMassData();
        mBody->GetMassData(&data);
        // GetMassData() gives inertia about the body's origin, so the offset of the center is
        // taken out, the rest scaled, and the offset added back. A 1 by 1 box at (2, 0) has mass 1
        // and I = 1/6 + 4; with mass 3 it gets 1/6 * 3 + 3 * 4 = 12.5.
        const float c2 = b2Dot(data.center, data.center);
        const float area = data.mass > 0.0f ? data.mass : 1.0f;
        const float centralI = data.I - data.mass * c2;
        data.I = centralI * (mass / area) + mass * c2;
        data.mass = mass;
    }
    mBody->SetMassData(&data);
}

void Rigidbody::setMass(float mass) {
    mMass = mass;
    applyMassData();
}

void Rigidbody::setDrag(float drag) {
    mDrag = drag;
    if (mBody != nullptr) {
        mBody->SetLinearDamping(std::max(0.0f, drag));
    }
}

void Rigidbody::setAngularDrag(float drag) {
    mAngularDrag = drag;
    if (mBody != nullptr) {
        mBody->SetAngularDamping(std::max(0.0f, drag));
    }
}

void Rigidbody::setFreezeRotation(bool freeze) {
    mFreezeRotation = freeze;
    if (mBody != nullptr) {
        mBody->SetFixedRotation(freeze);
        // SetFixedRotation() recomputes mass from the shapes, so ours is set again.
        applyMassData();
    }
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (mKinematic == kinematic) {
        return;
    }
    mKinematic = kinematic;
    if (mBody != nullptr) {
        mBody->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
        // SetType() resets the mass data too; when turning kinematic this call returns at once.
        applyMassData();
    }
}

Vector3 Rigidbody::velocity() const {
    if (mBody == nullptr) {
        return Vector3::zero();
    }
    const b2Vec2 v = mBody->GetLinearVelocity();
    return {v.x, 0.0f, v.y};
}

void Rigidbody::setVelocity(const Vector3& velocity) {
    if (mBody != nullptr) {
        mBody->SetLinearVelocity(planar(velocity));
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (mBody == nullptr) {
        return Vector3::zero();
    }
    return {0.0f, plane::toHeading(mBody->GetAngularVelocity()), 0.0f};
}

void Rigidbody::setAngularVelocity(const Vector3& velocity) {
    // Box2D turns even a fixed-rotation body that is given an angular velocity, so it is refused
    // here.
    if (mBody != nullptr && !mFreezeRotation) {
        mBody->SetAngularVelocity(plane::toBodyAngle(velocity.y));
    }
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
    // Box2D ignores forces and impulses on other body types itself, but VelocityChange below sets
    // the velocity directly and would move a kinematic body.
    if (mBody == nullptr || mBody->GetType() != b2_dynamicBody) {
        return;
    }
    const b2Vec2 f = planar(force);
    switch (mode) {
        case ForceMode::Force:
            mBody->ApplyForceToCenter(f, true);
            break;
        case ForceMode::Acceleration:
            // Multiplied by mass because Box2D divides by it: an acceleration of 3 on mass 2 needs
            // a force of 6.
            mBody->ApplyForceToCenter(mBody->GetMass() * f, true);
            break;
        case ForceMode::Impulse:
            mBody->ApplyLinearImpulseToCenter(f, true);
            break;
        case ForceMode::VelocityChange:
            mBody->SetLinearVelocity(mBody->GetLinearVelocity() + f);
            break;
    }
}

void Rigidbody::addRelativeForce(const Vector3& force, ForceMode mode) {
    if (mBody == nullptr) {
        return;
    }
    // The body's local (x, y) are the node's local x and z.
    const b2Vec2 world = b2Mul(mBody->GetTransform().q, planar(force));
    addForce({world.x, 0.0f, world.y}, mode);
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
    if (mBody == nullptr || mBody->GetType() != b2_dynamicBody || mFreezeRotation) {
        return;
    }
    const float t = plane::toBodyAngle(torque.y);
    const b2Vec2 c = mBody->GetLocalCenter();
    // GetInertia() is about the body's origin, while torque acts about the center of mass; the
    // offset is taken out so that Acceleration gives t radians per second squared.
    const float centralI = mBody->GetInertia() - mBody->GetMass() * b2Dot(c, c);
    switch (mode) {
        case ForceMode::Force:
            mBody->ApplyTorque(t, true);
            break;
        case ForceMode::Acceleration:
            mBody->ApplyTorque(t * centralI, true);
            break;
        case ForceMode::Impulse:
            mBody->ApplyAngularImpulse(t, true);
            break;
        case ForceMode::VelocityChange:
            mBody->SetAngularVelocity(mBody->GetAngularVelocity() + t);
            break;
    }
}

// On the ground plane the body's own vertical axis is the world's.
void Rigidbody::addRelativeTorque(const Vector3& torque, ForceMode mode) {
    addTorque(torque, mode);
}

void Rigidbody::sleep() {
    if (mBody != nullptr) {
        // Box2D also clears velocity and pending forces here, so waking the body doesn't resume
        // its motion.
        mBody->SetAwake(false);
    }
}

void Rigidbody::wakeUp() {
    if (mBody != nullptr) {
        mBody->SetAwake(true);
    }
}

bool Rigidbody::isSleeping() const {
    return mBody != nullptr && !mBody->IsAwake();
}

Vector3 Rigidbody::position() const {
    const Vector3 p = transform().position();
    if (mBody == nullptr) {
        return p;
    }
    const b2Vec2 b = mBody->GetPosition();
    return {b.x, p.y, b.y};
}

void Rigidbody::setPosition(const Vector3& position) {
    transform().setPosition(position);
    // Applied at once rather than at the next step, so position() already returns the new place.
    pullTransform();
}

Quaternion Rigidbody::rotation() const {
    const Quaternion q = transform().rotation();
    if (mBody == nullptr) {
        return q;
    }
    // Adds only the turn the body made since the last exchange, so the node's tilt is kept.
    const float turn = plane::toHeading(mBody->GetAngle() - mBodyAngle);
    return Quaternion::angleAxis(turn * plane::kRadToDeg, Vector3::up()) * q;
}

void Rigidbody::setRotation(const Quaternion& rotation) {
    transform().setRotation(rotation);
    pullTransform();
}

void Rigidbody::movePosition(const Vector3& position) {
    if (mBody == nullptr || !mKinematic) {
        setPosition(position);
        return;
    }
    // Only recorded: prepareMove() acts on it at the next step, and a later call before then
    // replaces it.
    mHasMoveTarget = true;
    mMoveX = position.x;
    mMoveZ = position.z;
}

void Rigidbody::moveRotation(const Quaternion& rotation) {
    if (mBody == nullptr || !mKinematic) {
        setRotation(rotation);
        return;
    }
    mHasMoveRotation = true;
    mMoveAngle = plane::toBodyAngle(plane::headingOf(rotation));
}

void Rigidbody::readTransform() {
    const Transform& t = transform();
    const Vector3 p = t.position();
    mSyncX = p.x;
    mSyncY = p.y;
    mSyncZ = p.z;
    mSyncRotation = t.rotation();
    mSyncVersion = t.worldVersion();
}

void Rigidbody::readBody() {
    const b2Vec2 p = mBody->GetPosition();
    mBodyX = p.x;
    mBodyY = p.y;
    mBodyAngle = mBody->GetAngle();
}

void Rigidbody::pullTransform() {
    if (mBody == nullptr) {
        return;
    }
    const Transform& t = transform();
    // World values unchanged since the last exchange: nothing to compare.
    const std::uint64_t version = t.worldVersion();
    if (version == mSyncVersion) {
        return;
    }
    mSyncVersion = version;
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    // Taken before the early return, so a change of height alone isn't undone by the next
    // pushTransform().
    mSyncY = p.y;
    if (p.x == mSyncX && p.z == mSyncZ && same(q, mSyncRotation)) {
        return;
    }
    // An unchanged rotation keeps the body's own angle. That angle may have passed a full turn,
    // say 7.0, where the heading would give about 0.717.
    const float angle = same(q, mSyncRotation) ? mBody->GetAngle() : plane::toBodyAngle(plane::headingOf(q));
    mSyncX = p.x;
    mSyncZ = p.z;
    mSyncRotation = q;
    mBody->SetTransform(b2Vec2(p.x, p.z), angle);
    mBody->SetAwake(true);
    // Without this, pushTransform() would take the placement for simulated motion.
    readBody();
}

void Rigidbody::prepareMove(float dt) {
    if (!mHasMoveTarget && !mHasMoveRotation) {
        return;
    }
    if (mHasMoveTarget) {
        const b2Vec2 p = mBody->GetPosition();
        const b2Vec2 d(mMoveX - p.x, mMoveZ - p.y);
        if (b2Dot(d, d) > kMaxStepTravel * kMaxStepTravel) {
            // Farther than a step may travel: placed there.
            mBody->SetTransform(b2Vec2(mMoveX, mMoveZ), mBody->GetAngle());
        } else {
            // A gap of 0.1 with dt 0.02 gives a speed of 5, which covers it in one step.
            mBody->SetLinearVelocity((1.0f / dt) * d);
        }
    }
    if (mHasMoveRotation) {
        mBody->SetAngularVelocity(wrapAngle(mMoveAngle - mBody->GetAngle()) / dt);
    }
    mHasMoveTarget = mHasMoveRotation = false;
    mMovedByVelocity = true;
}

void Rigidbody::pushTransform() {
    // The velocity served one step only; left in place it would carry the body on past its target.
    if (mMovedByVelocity) {
        mBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        mBody->SetAngularVelocity(0.0f);
        mMovedByVelocity = false;
    }
    const b2Vec2 p = mBody->GetPosition();
    const float angle = mBody->GetAngle();
    // Exact comparison: a body at rest leaves its transform and world version untouched.
    if (p.x == mBodyX && p.y == mBodyY && angle == mBodyAngle) {
        return;
    }
    Transform& t = transform();
    // Unless something moved the transform since the last exchange, its height and rotation are the
    // ones read then.
    float y = mSyncY;
    Quaternion q = mSyncRotation;
    if (t.worldVersion() != mSyncVersion) {
        y = t.position().y;
        q = t.rotation();
    }
    if (angle == mBodyAngle) {
        t.setPosition({p.x, y, p.y});
    } else {
        const float turn = plane::toHeading(angle - mBodyAngle) * plane::kRadToDeg;
        // A body angle up by 0.1 is a heading turn of about -5.73 degrees. Multiplying from the
        // left turns about the world's vertical and keeps any tilt in q.
        t.setPositionAndRotation({p.x, y, p.y}, turnAboutUp(turn) * q);
    }
    mBodyX = p.x;
    mBodyY = p.y;
    mBodyAngle = angle;
    // Reads the values back instead of copying p, as passing through a parent's frame can round
    // them and the next pullTransform() compares exactly.
    readTransform();
}

}  // namespace engine
