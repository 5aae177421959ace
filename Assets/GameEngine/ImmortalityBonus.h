#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

// The shield bonus: taken by the player's car it switches the car's shield on.
class ImmortalityBonus : public engine::Behaviour {
    ENGINE_CLONEABLE(ImmortalityBonus)
public:
    ImmortalityBonus() = default;
    ImmortalityBonus(const ImmortalityBonus& other) : Behaviour(other) {}

    void PickUp();
    void DeleteItem();

protected:
    void onTriggerEnter(const engine::TriggerContact& other) override;

private:
    bool mIsPickedUp = false;
};
