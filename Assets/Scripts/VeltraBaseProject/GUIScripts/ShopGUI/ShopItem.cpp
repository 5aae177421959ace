#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"

#include <algorithm>

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

ShopItem::ShopItem(const ShopItem& other)
    : engine::Behaviour(other),
      price(other.price),
      unlocked(other.unlocked),
      unlockedByDefault(other.unlockedByDefault) {}

void ShopItem::onCreate() {
    sprite = getComponent<engine::SpriteRenderer>();
    originalScale = transform().localScale();
}

void ShopItem::onStart() {
    const ShopHandler* shop = ShopHandler::instance.get();
    if (shop == nullptr) {
        unlocked = unlockedByDefault;
        return;
    }
    const std::vector<std::string> names = shop->GetBoughtItemsNames();
    unlocked = std::find(names.begin(), names.end(), name()) != names.end() || unlockedByDefault;
}

void ShopItem::Buy() {
    unlocked = true;
    if (engine::SpriteRenderer* renderer = sprite.get()) {
        renderer->setColor(engine::Color::white());
    }
    if (ShopHandler* shop = ShopHandler::instance.get()) {
        shop->UnlockShopItem(*this);
    } else {
        engine::Debug::logWarning("ShopItem.Buy: no ShopHandler");
    }
}
