/*
 * Keeps one shop item's locked state and its look in step. Creation records the sprite, scale and
 * lock child, the start works out from the shop's bought names whether the item is unlocked, and
 * Buy changes that state only after ShopHandler has accepted the purchase.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

ShopItem::ShopItem(const ShopItem& other)
    : engine::Behaviour(other),
      price(other.price),
      unlocked(other.unlocked),
      unlockedByDefault(other.unlockedByDefault),
      P_Title(other.P_Title) {}

void ShopItem::onCreate() {
    sprite = getComponent<engine::SpriteRenderer>();
    // Recorded before the shop enlarges the selected item, since the shop returns to this scale.
    originalScale = transform().localScale();
    mChild_Lock = node().findChild("Lock");
}

void ShopItem::onStart() {
    const ShopHandler* shop = ShopHandler::instance.get();
    if (shop == nullptr) {
        unlocked = unlockedByDefault;
    } else {
        const std::vector<std::string> names = shop->GetBoughtItemsNames();
        // An item free by default is unlocked without its name being in the stored list.
        unlocked = std::find(names.begin(), names.end(), name()) != names.end() || unlockedByDefault;
    }
    showLook();
}

void ShopItem::Buy() {
    ShopHandler* shop = ShopHandler::instance.get();
    if (shop == nullptr) {
        engine::Debug::logWarning("ShopItem.Buy: no ShopHandler; nothing bought");
        return;
    }
    if (!shop->UnlockShopItem(*this)) {
        return;
    }
    unlocked = true;
    showLook();
}

const std::string& ShopItem::title() const {
    return P_Title.empty() ? name() : P_Title;
}

// Works one way for the colour: the scene's colour is not kept, so locking an item again would
// show the lock but leave the sprite white.
void ShopItem::showLook() {
    if (unlocked) {
        if (engine::SpriteRenderer* renderer = sprite.get()) {
            renderer->setColor(engine::Color::white());
        }
    }
    if (engine::SceneNode* lock = mChild_Lock.get()) {
        lock->setActive(!unlocked);
    }
}
