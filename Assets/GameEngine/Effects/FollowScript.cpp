/*
 * Splits homing between two callbacks: the physics step pushes the body forward, while the frame
 * update caps its speed and then turns the transform toward the car. Without a body just the
 * turning goes on.
 */
#include "Assets/GameEngine/Effects/FollowScript.h"

#include "Assets/GameEngine/HomingMotionUtil.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

void FollowScript::remapReferences(const engine::CloneMap& map) {
    map.remap(P_Rigidbody);
}

void FollowScript::onUpdate() {
    if (engine::Rigidbody* body = P_Rigidbody.get()) {
        HomingMotionUtil::capVelocity(*body, P_MaxVelocity);
    }
    HomingMotionUtil::steerTowardCar(transform(), P_SteeringPower, engine::Time::deltaTime());
}

void FollowScript::onFixedUpdate() {
    if (engine::Rigidbody* body = P_Rigidbody.get()) {
        HomingMotionUtil::pushForward(*body, transform(), P_SpeedMultiplier);
    }
}
