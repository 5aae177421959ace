#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

// Clears the points, missiles and bonuses registered with the off-screen markers.
class ItemDestroyer : public engine::Behaviour {
    ENGINE_CLONEABLE(ItemDestroyer)
public:
    static inline engine::Ref<ItemDestroyer> instance;

    ItemDestroyer() = default;
    ItemDestroyer(const ItemDestroyer& other) = default;

    void ClearAllItems();

protected:
    void onCreate() override;
};
