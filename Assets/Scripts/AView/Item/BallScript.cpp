/*
 * Reacts to collisions with nodes tagged Player or Police by pushing and spinning its body, and
 * starts a delayed fade and destruction both at the start and again after such a hit.
 */
#include "Assets/Scripts/AView/Item/BallScript.h"

#include "Assets/Scripts/AView/Item/ItemAwardUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/Rigidbody.h"

namespace Assets::Scripts::AView::Item {

void BallScript::onCreate() {
    // This override replaces the base's onCreate(), which therefore runs only because it is called
    // here.
    FadeDestroyScript::onCreate();
    mRigidbody = getComponent<engine::Rigidbody>();
}

void BallScript::onStart() {
    startCoroutineDelayFadeDestroy(30.0f, 1.0f);
}

void BallScript::onCollisionEnter(const engine::Collision& collision) {
    if (collision.node == nullptr) {
        return;
    }
    engine::Debug::log("BallScript OnCollisionEnter:" + collision.node->name());
    const bool isPlayer = collision.node->compareTag("Player");
    if (!isPlayer && !collision.node->compareTag("Police")) {
        return;
    }
    if (engine::Rigidbody* body = mRigidbody.get()) {
        body->addRelativeForce(collision.node->transform().forward() * 1.5f);
        body->addRelativeTorque(engine::Vector3(1500.0f, 1500.0f, 1500.0f));
    }
    // The police kick the ball too, but only a hit by the player earns the 5.
    if (isPlayer) {
        ItemAwardUtil::award(5, transform().position());
    }
    startCoroutineDelayFadeDestroy(5.0f, 1.0f);
}

}  // namespace Assets::Scripts::AView::Item
