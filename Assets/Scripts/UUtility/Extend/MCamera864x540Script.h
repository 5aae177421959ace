#pragma once

#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// Shows the whole 864 x 540 landscape design (aspect 1.6) through the main camera's viewport:
// pillarboxes wider screens, letterboxes narrower ones; 1.599 to 1.601 counts as the design shape.
class MCamera864x540Script : public MScreenAspectScript {
    ENGINE_CLONEABLE(MCamera864x540Script)
public:
    MCamera864x540Script() : MScreenAspectScript(Measure::WidthByHeight, true) {}
    MCamera864x540Script(const MCamera864x540Script& other) = default;

protected:
    void adapt(float pAspect) override;
};

}  // namespace Assets::Scripts::UUtility::Extend
