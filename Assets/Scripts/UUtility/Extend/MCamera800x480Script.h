#pragma once

#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// Shows the whole 800 x 480 landscape design (aspect 5/3) through the main camera's viewport:
// pillarboxes wider screens, letterboxes narrower ones; 1.665 to 1.667 counts as the design shape.
class MCamera800x480Script : public MScreenAspectScript {
    ENGINE_CLONEABLE(MCamera800x480Script)
public:
    MCamera800x480Script() : MScreenAspectScript(Measure::WidthByHeight, true) {}
    MCamera800x480Script(const MCamera800x480Script& other) = default;

protected:
    void adapt(float pAspect) override;
};

}  // namespace Assets::Scripts::UUtility::Extend
