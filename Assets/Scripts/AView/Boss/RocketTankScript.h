#pragma once

#include "Assets/Scripts/AView/Boss/TankScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::AView::Boss {

// The tank of stage 4: a tank whose template's shot is a missile.
class RocketTankScript : public TankScript {
    ENGINE_CLONEABLE(RocketTankScript)
public:
    RocketTankScript() = default;
    RocketTankScript(const RocketTankScript& other) = default;
};

}  // namespace Assets::Scripts::AView::Boss
