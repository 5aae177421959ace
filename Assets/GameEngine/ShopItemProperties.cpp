/*
 * Caches the picture of a shop vehicle's renderer on creation, so that PlaneProperties can put it
 * on the car.
 */
#include "Assets/GameEngine/ShopItemProperties.h"

#include "engine/core/CloneMap.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

ShopItemProperties::ShopItemProperties(const ShopItemProperties& other)
    : engine::Behaviour(other),
      sprite(other.sprite),
      SpeedMultiplier(other.SpeedMultiplier),
      steeringPower(other.steeringPower) {}

void ShopItemProperties::remapReferences(const engine::CloneMap& map) {
    map.remap(sprite);
}

void ShopItemProperties::onCreate() {
    // A renderer already set is kept; getComponent serves only an empty reference.
    if (!sprite) {
        sprite = getComponent<engine::SpriteRenderer>();
    }
    if (auto* renderer = sprite.get()) {
        spriteImage = renderer->sprite();
    }
}
