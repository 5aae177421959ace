#pragma once

namespace engine {

// Contact records handed to the contact hooks; the physics layer defines them.
struct TriggerContact;
struct Collision;

// Which contact hook SceneNode::sendTrigger / sendCollision calls.
enum class ContactHook {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionExit,
};

}  // namespace engine
