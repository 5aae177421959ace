#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Routine.h"

// Destroys its own object destructionTime seconds of game time after its first frame.
class SelfDestroy : public engine::Behaviour {
    ENGINE_CLONEABLE(SelfDestroy)
public:
    SelfDestroy() = default;
    SelfDestroy(const SelfDestroy& other) = default;

    float destructionTime = 15.0f;

    engine::Routine destroyAfterTime();

protected:
    void onStart() override;
};
