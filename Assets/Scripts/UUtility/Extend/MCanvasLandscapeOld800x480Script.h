#pragma once

#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// Tells the interface scaler of its object to follow the screen height on screens at least as wide
// as the 800 x 480 design (aspect 1.666), the width otherwise.
class MCanvasLandscapeOld800x480Script : public MScreenAspectScript {
    ENGINE_CLONEABLE(MCanvasLandscapeOld800x480Script)
public:
    MCanvasLandscapeOld800x480Script() : MScreenAspectScript(Measure::WidthByHeight, false) {}
    MCanvasLandscapeOld800x480Script(const MCanvasLandscapeOld800x480Script& other) = default;

protected:
    void adapt(float pAspect) override;
    void onScreenAspectChanged() override;
};

}  // namespace Assets::Scripts::UUtility::Extend
