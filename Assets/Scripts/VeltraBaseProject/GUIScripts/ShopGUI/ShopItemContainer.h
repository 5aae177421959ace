#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

// The parent object of all shop items; its first child is the default look.
class ShopItemContainer : public engine::Behaviour {
    ENGINE_CLONEABLE(ShopItemContainer)
public:
    static inline engine::Ref<ShopItemContainer> instance;

    ShopItemContainer() = default;
    ShopItemContainer(const ShopItemContainer& other) = default;

protected:
    void onCreate() override;
};
