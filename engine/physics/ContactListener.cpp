/*
 * Translates Box2D contact callbacks into collider terms: forward() reads both colliders from the
 * fixtures' user data, samples their velocities, and passes the event to the world, which queues
 * it rather than running hooks inside the step.
 */
#include "engine/physics/ContactListener.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

Vector3 velocityOf(const b2Body& body) {
    const b2Vec2 v = body.GetLinearVelocity();
    return {v.x, 0.0f, v.y};
}

}  // namespace

void ContactListener::BeginContact(b2Contact* contact) {
    forward(*contact, true);
}

void ContactListener::EndContact(b2Contact* contact) {
    forward(*contact, false);
}

void ContactListener::forward(b2Contact& contact, bool begin) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    auto* a = reinterpret_cast<Collider*>(fa->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider*>(fb->GetUserData().pointer);
    // A fixture that detach() takes off a Rigidbody's body has its pointer cleared first, so its
    // end event stops here.
    if (a == nullptr || b == nullptr) {
        return;
    }
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    const Vector3 va = velocityOf(*fa->GetBody());
    const Vector3 vb = velocityOf(*fb->GetBody());
    if (begin) {
        mWorld.beginContact(*a, *b, trigger, va, vb);
    } else {
        mWorld.endContact(*a, *b, trigger, va, vb);
    }
}

}  // namespace engine
