#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
class SceneNode;
class Transform;
}  // namespace engine

// The motion shared by homing missiles and police cars: a speed cap, a nose that turns toward the
// player's car and a forward push.
class HomingMotionUtil {
public:
    HomingMotionUtil() = delete;

    // Scales the body's velocity down to maxVelocity when it is faster.
    static void capVelocity(engine::Rigidbody& rigid, float maxVelocity);
    // Turns current toward target by at most maxRadians, keeping current's length.
    static engine::Vector3 rotateTowards(const engine::Vector3& current, const engine::Vector3& target,
                                         float maxRadians);
    // Turns the transform's forward axis toward the player's car, along the whole line to it
    // (height included); nothing without a car.
    static void steerTowardCar(engine::Transform& transform, float steeringPower, float deltaTime);
    // A continuous force of speedMultiplier along the transform's forward axis.
    static void pushForward(engine::Rigidbody& rigid, const engine::Transform& transform,
                            float speedMultiplier);
    // Whether the other side of a trigger contact is a boss's weapon or a road bomb ("Bomb",
    // "Bullet", "Tank" or "Laser"), which wrecks both missiles and police cars.
    static bool isBossWeapon(const engine::SceneNode& other);
};
