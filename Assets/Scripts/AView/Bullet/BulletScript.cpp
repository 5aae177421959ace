/*
 * Sends the shot straight ahead once and ends it either by the inherited fade or by an explosion
 * on contact.
 */
#include "Assets/Scripts/AView/Bullet/BulletScript.h"

#include <string>

#include "Assets/GameEngine/ExplosionSpawner.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/Rigidbody.h"

namespace Assets::Scripts::AView::Bullet {

void BulletScript::setFireOwner(engine::SceneNode* pGameFireOwner) {
    mGameFireOwner = pGameFireOwner;
}

void BulletScript::onCreate() {
    FadeDestroyScript::onCreate();
}

void BulletScript::onStart() {
    const engine::Vector3 forward = transform().forward();
    engine::Debug::log("transform.forward:" + forward.toString());
    if (auto* body = getComponent<engine::Rigidbody>()) {
        // Set once, from the rotation given at creation: 6 units a second for 15 s is a reach of
        // 90 units before the fade.
        body->setVelocity(forward * kSpeed);
    }
    startCoroutineDelayFadeDestroy(kLifeSeconds, kFadeSeconds);
}

void BulletScript::onTriggerEnter(const engine::TriggerContact& other) {
    if (other.node == nullptr) {
        return;
    }
    engine::Debug::log("BulletScript OnTriggerEnter:" + other.node->name());
    // TankScript fires from the tank's own centre, so without this test the shot could explode as
    // it starts.
    if (mGameFireOwner && mGameFireOwner.get() == other.node) {
        return;
    }
    Explode();
}

void BulletScript::Explode() {
    if (mIsExploded) {
        return;
    }
    // Set first, so a second contact cannot spawn a second explosion.
    mIsExploded = true;
    ExplosionSpawner::spawnAt(transform().position());
    engine::Object::destroy(&node());
}

}  // namespace Assets::Scripts::AView::Bullet
