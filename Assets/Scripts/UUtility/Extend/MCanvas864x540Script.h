#pragma once

#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// Tells the interface scaler of its object to follow the screen height on screens wider than the
// 864 x 540 design (aspect above 1.601), the width otherwise.
class MCanvas864x540Script : public MScreenAspectScript {
    ENGINE_CLONEABLE(MCanvas864x540Script)
public:
    MCanvas864x540Script() : MScreenAspectScript(Measure::WidthByHeight, true) {}
    MCanvas864x540Script(const MCanvas864x540Script& other) = default;

    static constexpr int Const_DesignWidth = 864;

protected:
    void adapt(float pAspect) override;
};

}  // namespace Assets::Scripts::UUtility::Extend
