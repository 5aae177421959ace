#pragma once

#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// Keeps the interface root 960 wide: sets the rectangle of the scene object named "Canvas" to
// (960, 960 / aspect).
class MCanvas16x9Script : public MScreenAspectScript {
    ENGINE_CLONEABLE(MCanvas16x9Script)
public:
    MCanvas16x9Script() : MScreenAspectScript(Measure::WidthByHeight, false) {}
    MCanvas16x9Script(const MCanvas16x9Script& other) = default;

protected:
    void adapt(float pAspect) override;
};

}  // namespace Assets::Scripts::UUtility::Extend
