/*
 * Drives a police car towards the player's car and decides which contacts wreck it. Steering and
 * the velocity cap run in onUpdate, the forward push in onFixedUpdate. Contacts with boss weapons
 * arrive as triggers, those with the player, other police cars and missiles as collisions. Both
 * ways end in Explode, which reports the wreck, spawns the effect and removes the car from the
 * icons and the spawner's list before destroying it.
 */
#include "Assets/GameEngine/PoliceScript.h"

#include <string>

#include "Assets/GameEngine/ExplosionSpawner.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/HomingMotionUtil.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/SpawnInPlaneRadius.h"
#include "Assets/GameEngine/SpawnerManager.h"
#include "Assets/Scripts/AView/Item/ItemAwardUtil.h"
#include "Assets/Scripts/AView/Review/RunEvents.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Assets::GameEngine {

void PoliceScript::setFireOwner(engine::SceneNode* pGameFireOwner) {
    mGameFireOwner = pGameFireOwner;
}

void PoliceScript::onUpdate() {
    if (engine::Rigidbody* body = rigid.get()) {
        HomingMotionUtil::capVelocity(*body, maxVelocity);
    }
    HomingMotionUtil::steerTowardCar(transform(), steeringPower, engine::Time::deltaTime());
}

void PoliceScript::onFixedUpdate() {
    if (engine::Rigidbody* body = rigid.get()) {
        HomingMotionUtil::pushForward(*body, transform(), SpeedMultiplier);
    }
}

void PoliceScript::onTriggerEnter(const engine::TriggerContact& other) {
    if (other.node == nullptr) {
        return;
    }
    engine::Debug::log("Missile OnTriggerEnter:" + other.node->name());
    if (!HomingMotionUtil::isBossWeapon(*other.node)) {
        return;
    }
    // A weapon node registered through setFireOwner does not wreck this car; without an owner any
    // boss weapon does.
    if (mGameFireOwner && mGameFireOwner.get() == other.node) {
        return;
    }
    award10();
    Explode();
}

void PoliceScript::onCollisionEnter(const engine::Collision& collision) {
    if (collision.node == nullptr) {
        return;
    }
    engine::Debug::log("Missile OnCollisionEnter:" + collision.node->name());
    const engine::SceneNode& other = *collision.node;
    if (other.compareTag("Player")) {
        // Only the shield earns the award; a car still invulnerable after a hit wrecks the police
        // car for nothing.
        const Plane* plane = Plane::instance.get();
        if (plane != nullptr && plane->mIsShieldInvulnerable) {
            award10();
        }
        // The car is wrecked with or without the shield; only the award above depends on it.
        Explode();
    } else if (other.compareTag("Police")) {
        award10();
        Explode();
    } else if (other.compareTag("Missile")) {
        // A missile wrecks the car without an award, unlike another police car.
        Explode();
    }
}

void PoliceScript::Explode() {
    // A police car is wrecked once, even when two contacts reach it in one step.
    if (mIsExploded) {
        return;
    }
    // Set before the event is raised, so a listener that leads back into Explode returns at once.
    mIsExploded = true;
    Assets::Scripts::AView::Review::RunEvents::policeWrecked.invoke();
    ExplosionSpawner::spawnAt(transform().position());
    DeleteItem();
}

void PoliceScript::DeleteItem() {
    // The lists are cleared first, while the node still exists and can be matched by its pointer.
    RemoveFromlist();
    engine::Object::destroy(&node());
}

void PoliceScript::RemoveFromlist() {
    if (FollowIcons* icons = FollowIcons::instance.get()) {
        icons->RemoveElement(ObjectTypeSpawn::police, &node());
    }
    SpawnerManager* manager = SpawnerManager::instance.get();
    // SpawnInPlaneRadius::explodeAllPoliceWhenClearBoss calls Explode while it walks this same
    // list, so the removal here changes the list under that loop.
    if (manager != nullptr && manager->policeSpawner) {
        manager->policeSpawner->RemoveElement_Police(&node());
    }
}

void PoliceScript::award10() {
    Assets::Scripts::AView::Item::ItemAwardUtil::award(10, transform().position());
}

void PoliceScript::remapReferences(const engine::CloneMap& map) {
    map.remap(rigid);
}

}  // namespace Assets::GameEngine
