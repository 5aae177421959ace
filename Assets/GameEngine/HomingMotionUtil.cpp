/*
 * Moves a chasing body in three separate steps: cap its speed, turn its nose toward the player's
 * car, push it along the nose. Steering changes the transform's rotation and leaves the velocity
 * alone, so the path bends as later pushes along the new heading add up. Nothing is stored between
 * calls: the caller supplies the body and the limits, and the car is looked up afresh each time.
 */
#include "Assets/GameEngine/HomingMotionUtil.h"

#include <algorithm>
#include <cmath>

#include "Assets/GameEngine/CarMovementManager.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

void HomingMotionUtil::capVelocity(engine::Rigidbody& rigid, float maxVelocity) {
    const engine::Vector3 velocity = rigid.velocity();
    // Squared lengths are compared, so a body under the cap costs no square root; a cap of 7.5
    // tests against 56.25.
    if (velocity.sqrMagnitude() > maxVelocity * maxVelocity) {
        rigid.setVelocity(velocity.normalized() * maxVelocity);
    }
}

engine::Vector3 HomingMotionUtil::rotateTowards(const engine::Vector3& current, const engine::Vector3& target,
                                                float maxRadians) {
    const float currentLength = current.magnitude();
    const float targetLength = target.magnitude();
    // A vector of almost no length has no direction, and dividing by that length would spoil the
    // result.
    if (currentLength <= 1e-6f || targetLength <= 1e-6f) {
        return current;
    }
    const engine::Vector3 from = current / currentLength;
    const engine::Vector3 to = target / targetLength;
    // Rounding can put the dot product of two unit vectors just past 1, where acos gives NaN.
    const float cosAngle = std::clamp(engine::Vector3::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    // When the rest of the turn fits into this step, it lands on the target's direction and
    // doesn't overshoot.
    if (angle <= std::max(maxRadians, 0.0f)) {
        return to * currentLength;
    }
    // The turn happens in the plane of both vectors; opposite vectors turn about the vertical.
    engine::Vector3 axis = engine::Vector3::cross(from, to);
    if (axis.sqrMagnitude() <= 1e-12f) {
        axis = engine::Vector3::up();
    }
    axis = axis.normalized();
    // From (0,0,1) toward (1,0,0) the axis is (0,1,0) and side is (1,0,0); a step of 0.06 then
    // gives about (0.06, 0, 0.998).
    const engine::Vector3 side = engine::Vector3::cross(axis, from);
    const float step = std::max(maxRadians, 0.0f);
    return (from * std::cos(step) + side * std::sin(step)) * currentLength;
}

void HomingMotionUtil::steerTowardCar(engine::Transform& transform, float steeringPower, float deltaTime) {
    CarMovementManager* car = CarMovementManager::instance.get();
    if (car == nullptr) {
        return;
    }
    // The whole line to the car, height included: a missile fired from the air dives toward it.
    const engine::Vector3 toCar = car->transform().position() - transform.position();
    // steeringPower is in radians per second: 3 over a 0.02 second frame allows 0.06 radians,
    // about 3.4 degrees.
    const engine::Vector3 direction = rotateTowards(transform.forward(), toCar, steeringPower * deltaTime);
    if (direction.sqrMagnitude() > 1e-12f) {
        transform.setRotation(engine::Quaternion::lookRotation(direction));
    }
}

void HomingMotionUtil::pushForward(engine::Rigidbody& rigid, const engine::Transform& transform,
                                   float speedMultiplier) {
    rigid.addForce(transform.forward() * speedMultiplier, engine::ForceMode::Force);
}

bool HomingMotionUtil::isBossWeapon(const engine::SceneNode& other) {
    return other.compareTag("Bomb") || other.compareTag("Bullet") || other.compareTag("Tank") ||
           other.compareTag("Laser");
}
