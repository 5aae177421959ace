#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

// A homing mover on a rigid body: pushed along its nose each physics step, its speed capped, its
// nose turning toward the player's car (the motion of the homing missiles, without their contacts).
class FollowScript : public engine::Behaviour {
    ENGINE_CLONEABLE(FollowScript)
public:
    FollowScript() = default;
    FollowScript(const FollowScript& other) = default;

    // Largest turn toward the car, radians per second.
    float P_SteeringPower = 3.0f;
    // Force along the nose each physics step.
    float P_SpeedMultiplier = 20.0f;
    engine::Ref<engine::Rigidbody> P_Rigidbody;
    // Speed cap, units per second.
    float P_MaxVelocity = 7.5f;

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onUpdate() override;
    void onFixedUpdate() override;
};
