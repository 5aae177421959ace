#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/math/Vector2.h"

namespace engine {
class Material;
}

// Moves a piece of the demo scene each frame: turns its node about z (degrees a second) and, on a
// node with a MeshRenderer, scrolls the material's texture offset (units a second).
class DemoSpinner final : public engine::Behaviour {
    ENGINE_CLONEABLE(DemoSpinner)
public:
    float degreesPerSecond = 0.0f;
    engine::Vector2 scrollPerSecond;

protected:
    void onUpdate() override;
};
