#pragma once

#include "Assets/Scripts/AView/Boss/TankScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::AView::Boss {

// The tank of stage 6: 8 blood, and three bullets fanned at 0, +17 and -17 degrees from the muzzles
// "F1", "F2" and "F3" of its turret.
class Tank3Script : public TankScript {
    ENGINE_CLONEABLE(Tank3Script)
public:
    static constexpr float kBlood = 8.0f;
    static constexpr float kFanDegrees = 17.0f;

    Tank3Script() = default;
    Tank3Script(const Tank3Script& other) = default;

    void fire() override;

protected:
    void onCreate() override;
};

}  // namespace Assets::Scripts::AView::Boss
