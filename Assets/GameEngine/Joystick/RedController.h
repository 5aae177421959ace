#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/math/Vector3.h"

// The joystick knob, a child of the base: follows the pointer within its reach.
class RedController : public engine::Behaviour {
    ENGINE_CLONEABLE(RedController)
public:
    // The knob's reach.
    float maxX = 1.7f;
    // Its world position on creation.
    engine::Vector3 originalPosition;

    RedController() = default;
    RedController(const RedController& other) = default;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void backToCenter();
};
