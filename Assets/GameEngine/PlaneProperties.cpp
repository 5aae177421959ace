/*
 * Keeps the car in step with the vehicle in use in the shop. A routine polls ShopHandler and
 * copies speed, steering and picture from the item's ShopItemProperties onto the movement
 * component and the renderer. Separately, onUpdate hides the sprite while the game state is shop.
 */
#include "Assets/GameEngine/PlaneProperties.h"

#include "Assets/GameEngine/CarMovementManager.h"
#include "Assets/GameEngine/ShopItemProperties.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/EndOfFrame.h"
#include "engine/render/SpriteRenderer.h"

// savedShopItem and the routine handle are left out, so a copy starts with no applied item and no
// routine of its own.
PlaneProperties::PlaneProperties(const PlaneProperties& other)
    : engine::Behaviour(other), carController(other.carController), planeSprite(other.planeSprite) {}

void PlaneProperties::remapReferences(const engine::CloneMap& map) {
    map.remap(carController);
    map.remap(planeSprite);
}

void PlaneProperties::onEnable() {
    startTaking();
}

void PlaneProperties::onStart() {
    startTaking();
}

void PlaneProperties::startTaking() {
    mTakeHandle = startRoutine(takeShopItem());
}

void PlaneProperties::onUpdate() {
    auto* sprite = planeSprite.get();
    if (sprite == nullptr) {
        return;
    }
    const auto* manager = VeltraGameManager::instance.get();
    const bool inShop = manager != nullptr && manager->gameState == GameState::shop;
    sprite->setEnabled(!inShop);
}

engine::Routine PlaneProperties::takeShopItem() {
    while (true) {
        engine::Ref<ShopItem> item;
        if (auto* shop = ShopHandler::instance.get()) {
            item = shop->shopItemToUse;
        }
        // This wait comes before any continue, so a pass that finds no item still gives up the
        // frame instead of looping without end.
        co_await engine::endOfFrame();
        if (!item) {
            continue;
        }
        co_await engine::endOfFrame();
        // The item is tested again because it may have been destroyed during the second wait.
        auto* props = item ? item->getComponent<ShopItemProperties>() : nullptr;
        if (props == nullptr) {
            continue;
        }
        if (auto* movement = carController.get()) {
            movement->speed = props->SpeedMultiplier;
            movement->sensivityModifier = props->steeringPower;
        }
        if (auto* sprite = planeSprite.get()) {
            sprite->setSprite(props->spriteImage);
        }
        savedShopItem = props;
    }
}
