#pragma once

#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// Shows the whole 540 x 864 portrait design (aspect 1.6) through the main camera's viewport:
// letterboxes taller screens, pillarboxes wider ones; 1.599 to 1.601 counts as the design shape.
class MCamera540x864Script : public MScreenAspectScript {
    ENGINE_CLONEABLE(MCamera540x864Script)
public:
    MCamera540x864Script() : MScreenAspectScript(Measure::HeightByWidth, true) {}
    MCamera540x864Script(const MCamera540x864Script& other) = default;

protected:
    void adapt(float pAspect) override;
};

}  // namespace Assets::Scripts::UUtility::Extend
