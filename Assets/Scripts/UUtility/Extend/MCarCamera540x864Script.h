#pragma once

#include "Assets/Scripts/UUtility/Extend/MScreenAspectScript.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// Widens the main camera's view on screens taller than the 540 x 864 design so that the world width
// seen stays the design's: view size P_OriginOrthographicSize, times aspect / 1.6 above 1.601.
class MCarCamera540x864Script : public MScreenAspectScript {
    ENGINE_CLONEABLE(MCarCamera540x864Script)
public:
    MCarCamera540x864Script() : MScreenAspectScript(Measure::HeightByWidth, true) {}
    MCarCamera540x864Script(const MCarCamera540x864Script& other) = default;

    float P_OriginOrthographicSize = 20.0f;

protected:
    void adapt(float pAspect) override;
};

}  // namespace Assets::Scripts::UUtility::Extend
