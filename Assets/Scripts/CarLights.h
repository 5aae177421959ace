/*
 * Declares a component that runs one endless coroutine over two light references, which are
 * remapped when it is cloned.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

// Blinking police lights: red and blue swap every alternateTime seconds.
class CarLights : public engine::Behaviour {
    ENGINE_CLONEABLE(CarLights)
public:
    engine::Ref<engine::SpriteRenderer> blue;
    engine::Ref<engine::SpriteRenderer> red;
    // Read at each wait, so a change applies from the next swap.
    float alternateTime = 0.5f;

    CarLights() = default;
    CarLights(const CarLights& other) = default;

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onStart() override;

private:
    engine::Routine alternate();
};
