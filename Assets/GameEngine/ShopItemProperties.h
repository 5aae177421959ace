#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

// The look and the handling values of one vehicle of the shop.
class ShopItemProperties : public engine::Behaviour {
    ENGINE_CLONEABLE(ShopItemProperties)
public:
    // The item's sprite renderer, set up in the scene.
    engine::Ref<engine::SpriteRenderer> sprite;
    // Driving speed factor.
    float SpeedMultiplier = 1.0f;
    // Steering sensitivity.
    float steeringPower = 1.0f;
    // The picture, copied from sprite on creation.
    std::shared_ptr<engine::Sprite> spriteImage;

    ShopItemProperties() = default;
    ShopItemProperties(const ShopItemProperties& other);

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;
};
