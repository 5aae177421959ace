#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

// Spins its object about its own y axis at kDegreesPerSecond of game time.
class ConstantRotation : public engine::Behaviour {
    ENGINE_CLONEABLE(ConstantRotation)
public:
    static constexpr float kDegreesPerSecond = 90.0f;

    ConstantRotation() = default;
    ConstantRotation(const ConstantRotation& other) = default;

protected:
    void onUpdate() override;
};
