/*
 * Turns a touch by the player's car into one refilled shield and a pickup sound. The item is used
 * up first, so it disappears even when no car or sound object is there to respond.
 */
#include "Assets/GameEngine/ImmortalityBonus.h"

#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/SoundsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"

void ImmortalityBonus::onTriggerEnter(const engine::TriggerContact& other) {
    if (other.node != nullptr && other.node->compareTag("Player")) {
        PickUp();
    }
}

void ImmortalityBonus::PickUp() {
    if (mIsPickedUp) {
        return;
    }
    // Set before the rest, so a second contact that arrives while the node still exists gives
    // nothing.
    mIsPickedUp = true;
    DeleteItem();
    if (Plane* plane = Plane::instance.get()) {
        plane->eatShield();
    } else {
        engine::Debug::log("ImmortalityBonus.PickUp: no Plane");
    }
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayPickupSound();
    }
}

void ImmortalityBonus::DeleteItem() {
    if (FollowIcons* icons = FollowIcons::instance.get()) {
        // The marker entry is looked up through this node, so it goes before the node is
        // destroyed.
        icons->RemoveElement(ObjectTypeSpawn::bonus, &node());
    }
    engine::Object::destroy(&node());
}
