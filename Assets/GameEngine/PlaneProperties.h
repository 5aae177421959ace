#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class SpriteRenderer;
}

class CarMovementManager;
class ShopItemProperties;

// Takes the look and the handling values of the vehicle in use in the shop.
class PlaneProperties : public engine::Behaviour {
    ENGINE_CLONEABLE(PlaneProperties)
public:
    // The car's movement component.
    engine::Ref<CarMovementManager> carController;
    // The renderer that shows the vehicle's look.
    engine::Ref<engine::SpriteRenderer> planeSprite;
    // The shop item whose values were applied last.
    engine::Ref<ShopItemProperties> savedShopItem;

    PlaneProperties() = default;
    PlaneProperties(const PlaneProperties& other);

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

private:
    // Applies the shop's vehicle in use every second frame, for as long as the component is active.
    engine::Routine takeShopItem();
    void startTaking();

    engine::RoutineHandle mTakeHandle;
};
