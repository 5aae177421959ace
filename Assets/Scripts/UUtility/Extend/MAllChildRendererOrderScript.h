#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Extend {

// On its first frame, puts the renderer of its own object (the first one, when there is one) on
// the sorting layer P_SortingLayerName (empty: the default layer) at order P_SortingOrder. Children
// are left alone.
class MAllChildRendererOrderScript : public engine::Behaviour {
    ENGINE_CLONEABLE(MAllChildRendererOrderScript)
public:
    MAllChildRendererOrderScript() = default;
    MAllChildRendererOrderScript(const MAllChildRendererOrderScript& other) = default;

    std::string P_SortingLayerName;
    int P_SortingOrder = 0;

protected:
    void onStart() override;
};

}  // namespace Assets::Scripts::UUtility::Extend
