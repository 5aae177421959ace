#pragma once

#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// Tells the interface scaler of its object to follow the screen width on screens at least as tall
// as the 480 x 800 design (aspect 1.666), the height otherwise.
class MCanvasPortraitOld800x480Script : public MScreenAspectScript {
    ENGINE_CLONEABLE(MCanvasPortraitOld800x480Script)
public:
    MCanvasPortraitOld800x480Script() : MScreenAspectScript(Measure::HeightByWidth, false) {}
    MCanvasPortraitOld800x480Script(const MCanvasPortraitOld800x480Script& other) = default;

protected:
    void adapt(float pAspect) override;
};

}  // namespace Assets::Scripts::UUtility::Extend
