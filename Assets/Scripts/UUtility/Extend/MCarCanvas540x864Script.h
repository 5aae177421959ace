#pragma once

#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// Tells the interface scaler of its object to follow the screen width on screens taller than the
// 540 x 864 design (aspect above 1.601), the height otherwise, and logs the weight.
class MCarCanvas540x864Script : public MScreenAspectScript {
    ENGINE_CLONEABLE(MCarCanvas540x864Script)
public:
    MCarCanvas540x864Script() : MScreenAspectScript(Measure::HeightByWidth, true) {}
    MCarCanvas540x864Script(const MCarCanvas540x864Script& other) = default;

protected:
    void adapt(float pAspect) override;
};

}  // namespace Assets::Scripts::UUtility::Extend
