#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneNode;
class SpriteRenderer;
}  // namespace engine

// One look for sale in the shop; the object's name is the item's name, the one stored when it is
// bought. Locked items keep the sprite colour the scene gives them and show their child "Lock";
// unlocked ones are drawn opaque white without it, from their first frame on.
class ShopItem : public engine::Behaviour {
    ENGINE_CLONEABLE(ShopItem)
public:
    ShopItem() = default;
    // The copy takes its own sprite, scale and lock on creation.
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
    // The name the shop screen shows, authored in Traditional Chinese and translated with the
    // interface's table; empty: the object's name. Set up in the scene.
    std::string P_Title;
    // The child "Lock", shown while the item is locked; taken on creation.
    engine::Ref<engine::SceneNode> mChild_Lock;

    // Has the shop record and pay for the item; once it has, the item is unlocked and drawn bought.
    // A purchase the shop refuses changes nothing.
    void Buy();
    // The title, or the object's name without one.
    const std::string& title() const;

protected:
    void onCreate() override;
    void onStart() override;

private:
    // Opaque white, or the scene's colour and the lock while locked.
    void showLook();
};
