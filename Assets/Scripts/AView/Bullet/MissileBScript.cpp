/*
 * Drives a missile through its engine callbacks: each frame it counts down the straight flight and
 * then steers, each physics step it pushes the body forward, and contacts may set it off. The fire
 * owner matters only during the countdown, since the frame that ends it also drops the reference.
 * Both contact handlers end in Explode(), which spawns the effect before DeleteItem() removes the
 * marker and the node.
 */
#include "Assets/Scripts/AView/Bullet/MissileBScript.h"

#include <string>

#include "Assets/GameEngine/ExplosionSpawner.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/HomingMotionUtil.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Assets::Scripts::AView::Bullet {

void MissileBScript::setFireOwner(engine::SceneNode* pGameFireOwner) {
    mGameFireOwner = pGameFireOwner;
}

engine::SceneNode* MissileBScript::getGameFireOwner() const {
    return mGameFireOwner.get();
}

void MissileBScript::onUpdate() {
    if (engine::Time::timeScale() == 0.0f) {
        return;
    }
    // Keeps falling below zero after the straight flight, so from then on each unpaused frame
    // reaches the steering below.
    P_FreezeRotateSeconds -= engine::Time::deltaTime();
    if (P_FreezeRotateSeconds >= 0.0f) {
        return;
    }
    // From here on the boss that fired it can set the missile off like another boss weapon.
    mGameFireOwner = nullptr;
    if (engine::Rigidbody* body = rigid.get()) {
        HomingMotionUtil::capVelocity(*body, maxVelocity);
    }
    HomingMotionUtil::steerTowardCar(transform(), steeringPower, engine::Time::deltaTime());
}

void MissileBScript::onFixedUpdate() {
    if (engine::Time::timeScale() == 0.0f) {
        return;
    }
    // Pushes during the straight flight too, while the speed cap in onUpdate() is not yet applied.
    if (engine::Rigidbody* body = rigid.get()) {
        HomingMotionUtil::pushForward(*body, transform(), SpeedMultiplier);
    }
}

void MissileBScript::onTriggerEnter(const engine::TriggerContact& other) {
    if (other.node == nullptr) {
        return;
    }
    engine::Debug::log("MissileB OnTriggerEnter:" + other.node->name());
    if (!HomingMotionUtil::isBossWeapon(*other.node)) {
        return;
    }
    if (mGameFireOwner && mGameFireOwner.get() == other.node) {
        return;
    }
    Explode();
}

void MissileBScript::onCollisionEnter(const engine::Collision& collision) {
    if (collision.node == nullptr) {
        return;
    }
    engine::Debug::log("MissileB OnCollisionEnter:" + collision.node->name());
    const engine::SceneNode& other = *collision.node;
    // Solid contacts are judged by tag alone; the owner plays no part here.
    if (other.compareTag("Player") || other.compareTag("Police") || other.compareTag("Missile")) {
        Explode();
    }
}

void MissileBScript::Explode() {
    // Several contacts can arrive before the node is gone; the flag keeps it to one explosion.
    if (mIsExploded) {
        return;
    }
    mIsExploded = true;
    ExplosionSpawner::spawnAt(transform().position());
    DeleteItem();
}

void MissileBScript::DeleteItem() {
    if (FollowIcons* icons = FollowIcons::instance.get()) {
        // The marker is looked up by this node, so it goes before the node is destroyed.
        icons->RemoveElement(ObjectTypeSpawn::missiles, &node());
    }
    engine::Object::destroy(&node());
}

void MissileBScript::remapReferences(const engine::CloneMap& map) {
    map.remap(rigid);
}

}  // namespace Assets::Scripts::AView::Bullet
