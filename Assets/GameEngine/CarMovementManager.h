#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
}

class SteeringWheel;

// Turns the car by the steering wheel's clamped angle and drives it forward each physics step.
class CarMovementManager : public engine::Behaviour {
    ENGINE_CLONEABLE(CarMovementManager)
public:
    // The steering wheel it reads.
    engine::Ref<SteeringWheel> wheel;
    // Turn rate factor (the vehicle's steeringPower).
    float sensivityModifier = 1.0f;
    // Speed factor (the vehicle's SpeedMultiplier): 1 drives 5 units per second.
    float speed = 1.0f;
    // The car's movement component.
    static inline engine::Ref<CarMovementManager> instance;
    // The tyre-mark effect, switched on while the car drives.
    engine::Ref<engine::SceneNode> tireParticles;
    // The clamped steering angle of the last physics step, degrees.
    float currentAngle = 0.0f;

    // The clamp of the turn, degrees.
    static constexpr float kMaxAngle = 260.0f;
    // Units per second at a speed factor of 1.
    static constexpr float kBaseSpeed = 5.0f;

    CarMovementManager() = default;
    CarMovementManager(const CarMovementManager& other);

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;
};
