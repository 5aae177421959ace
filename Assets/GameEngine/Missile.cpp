/*
 * Flies a missile at the player's car and ends it on contact. Speed cap and steering run each
 * frame, the push runs each physics step. Trigger contacts and solid collisions are filtered
 * separately, and both end in Explode, which spawns the blast and passes on to DeleteItem.
 * DeleteItem can also be called alone, to remove the missile without a blast.
 */
#include "Assets/GameEngine/Missile.h"

#include <string>

#include "Assets/GameEngine/ExplosionSpawner.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/HomingMotionUtil.h"
#include "Assets/GameEngine/SpawnInPlaneRadius.h"
#include "Assets/GameEngine/SpawnerManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

void Missile::setFireOwner(engine::SceneNode* pGameFireOwner) {
    mGameFireOwner = pGameFireOwner;
}

void Missile::onUpdate() {
    // Without a body the missile still turns toward the car, but it is neither capped nor pushed.
    if (engine::Rigidbody* body = rigid.get()) {
        HomingMotionUtil::capVelocity(*body, maxVelocity);
    }
    HomingMotionUtil::steerTowardCar(transform(), steeringPower, engine::Time::deltaTime());
}

void Missile::onFixedUpdate() {
    if (engine::Rigidbody* body = rigid.get()) {
        // A continuous force is applied per physics step, so the acceleration doesn't vary with
        // the frame rate.
        HomingMotionUtil::pushForward(*body, transform(), SpeedMultiplier);
    }
}

void Missile::onTriggerEnter(const engine::TriggerContact& other) {
    if (other.node == nullptr) {
        return;
    }
    engine::Debug::log("Missile OnTriggerEnter:" + other.node->name());
    if (!HomingMotionUtil::isBossWeapon(*other.node)) {
        return;
    }
    // The node that fired the missile doesn't set it off, even if it carries a weapon tag. With no
    // owner set, every weapon does.
    if (mGameFireOwner && mGameFireOwner.get() == other.node) {
        return;
    }
    Explode();
}

void Missile::onCollisionEnter(const engine::Collision& collision) {
    if (collision.node == nullptr) {
        return;
    }
    engine::Debug::log("Missile OnCollisionEnter:" + collision.node->name());
    const engine::SceneNode& other = *collision.node;
    if (other.compareTag("Player") || other.compareTag("Police") || other.compareTag("Missile")) {
        Explode();
    }
}

void Missile::Explode() {
    // A missile explodes once, even when two contacts reach it in one step.
    if (mIsExploded) {
        return;
    }
    mIsExploded = true;
    ExplosionSpawner::spawnAt(transform().position());
    DeleteItem();
}

void Missile::DeleteItem() {
    // Both removals look the missile up by its node, so they come before the node is destroyed.
    RemoveFromlist();
    engine::Object::destroy(&node());
}

void Missile::RemoveFromlist() {
    if (FollowIcons* icons = FollowIcons::instance.get()) {
        icons->RemoveElement(ObjectTypeSpawn::missiles, &node());
    }
    SpawnerManager* manager = SpawnerManager::instance.get();
    if (manager != nullptr && manager->policeSpawner) {
        manager->policeSpawner->RemoveElement_Police(&node());
    }
}

void Missile::remapReferences(const engine::CloneMap& map) {
    map.remap(rigid);
}
