#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneNode;

// A trigger contact as one side sees it: the other collider, its node and its rigid body (null for a
// static collider). The pointers are valid for the duration of the hook.
struct TriggerContact {
    Collider* collider = nullptr;
    SceneNode* node = nullptr;
    Rigidbody* rigidbody = nullptr;
};

// A collision as one side sees it: the other collider, its node and rigid body, and the other body's
// velocity minus this one's when the contact began (or ended).
struct Collision {
    Collider* collider = nullptr;
    SceneNode* node = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 relativeVelocity;
};

// Which contact hook SceneNode::sendTrigger / sendCollision calls.
enum class ContactHook {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionExit,
};

}  // namespace engine
