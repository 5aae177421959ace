#pragma once

#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// Tells the interface scaler of its object to follow the screen height on screens at least as wide
// as DesignScreenAspect, the width otherwise.
class MCanvasAspectLandscapeScript : public MScreenAspectScript {
    ENGINE_CLONEABLE(MCanvasAspectLandscapeScript)
public:
    MCanvasAspectLandscapeScript() : MScreenAspectScript(Measure::WidthByHeight, false) {}
    MCanvasAspectLandscapeScript(const MCanvasAspectLandscapeScript& other) = default;

    float DesignScreenAspect = 1.777f;

protected:
    void adapt(float pAspect) override;
    void onScreenAspectChanged() override;
};

}  // namespace Assets::Scripts::UUtility::Extend
