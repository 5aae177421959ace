#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
}

// One look for sale in the shop; the object's name is the item's display name.
class ShopItem : public engine::Behaviour {
    ENGINE_CLONEABLE(ShopItem)
public:
    ShopItem() = default;
    // The copy takes its own sprite and scale on creation.
    ShopItem(const ShopItem& other);

    // Price in special points.
    std::int32_t price = 0;
    // The item's own sprite renderer, taken on creation.
    engine::Ref<engine::SpriteRenderer> sprite;
    // The local scale on creation.
    engine::Vector3 originalScale;
    bool unlocked = false;
    // The item is free.
    bool unlockedByDefault = false;

    // Unlocks the item, shows its sprite opaque white and has the shop record and pay for it.
    void Buy();

protected:
    void onCreate() override;
    void onStart() override;
};
