#pragma once

// Private to the physics layer: includes Box2D.
#include <box2d/box2d.h>

namespace engine {

class PhysicsWorld;

// Hands Box2D's begin and end events to the world's buffer during the step.
class ContactListener final : public b2ContactListener {
public:
    explicit ContactListener(PhysicsWorld& world) : mWorld(world) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    void forward(b2Contact& contact, bool begin);

    PhysicsWorld& mWorld;
};

}  // namespace engine
