#pragma once

#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// Keeps the visible world width of the main camera at 9.6 world units whatever the screen's shape:
// view size 960 / aspect / 200.
class MCamera16x9Script : public MScreenAspectScript {
    ENGINE_CLONEABLE(MCamera16x9Script)
public:
    MCamera16x9Script() : MScreenAspectScript(Measure::WidthByHeight, false) {}
    MCamera16x9Script(const MCamera16x9Script& other) = default;

protected:
    void adapt(float pAspect) override;
};

}  // namespace Assets::Scripts::UUtility::Extend
