#pragma once

#include "Assets/Scripts/AView/Boss/Tank3Script.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::AView::Boss {

// The tank of stage 8: 10 blood, the three bullets of Tank3Script and a boss missile fired
// backwards from the muzzle "M1", which flies straight for only 0.8 s.
class FinalTankScript : public Tank3Script {
    ENGINE_CLONEABLE(FinalTankScript)
public:
    static constexpr float kBlood = 10.0f;
    static constexpr float kMissileStraightSeconds = 0.8f;

    FinalTankScript() = default;
    FinalTankScript(const FinalTankScript& other) = default;

    void fire() override;

protected:
    void onCreate() override;
};

}  // namespace Assets::Scripts::AView::Boss
