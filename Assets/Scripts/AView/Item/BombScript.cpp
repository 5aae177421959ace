/*
 * Turns a trigger contact into an award of 50, an explosion and the removal of the node. explode()
 * can also be called from outside, and its flag covers both routes.
 */
#include "Assets/Scripts/AView/Item/BombScript.h"

#include "Assets/GameEngine/ExplosionSpawner.h"
#include "Assets/Scripts/AView/Item/ItemAwardUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/physics/Collider.h"

namespace Assets::Scripts::AView::Item {

void BombScript::onTriggerEnter(const engine::TriggerContact& other) {
    // One branch is a temporary, so the whole expression is one, and the const reference keeps it
    // alive to the end of the function.
    const std::string& name = other.collider != nullptr ? other.collider->name()
                              : other.node != nullptr   ? other.node->name()
                                                        : std::string();
    engine::Debug::log("BombScript OnTriggerEnter:" + name);
    explode();
}

void BombScript::explode() {
    // One explosion, even when several contacts reach the bomb in one step.
    if (mIsExploded) {
        return;
    }
    mIsExploded = true;
    const engine::Vector3 position = transform().position();
    ItemAwardUtil::award(50, position);
    ExplosionSpawner::spawnAt(position);
    engine::Object::destroy(&node());
}

}  // namespace Assets::Scripts::AView::Item
