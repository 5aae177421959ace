#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace Assets::Scripts::UUtility::Extend {

// Sets the drawing order of the mesh renderer of its own object on its first frame and, while
// P_IsRejustedOnGUI, again on each interface pass: the sorting layer when P_SortingLayerName is not
// empty, the order within it when P_SortingOrder is not 0.
class MMeshRendererOrderScript : public engine::Behaviour {
    ENGINE_CLONEABLE(MMeshRendererOrderScript)
public:
    MMeshRendererOrderScript() = default;
    // The copy takes the mesh renderer of its own object when it is created.
    MMeshRendererOrderScript(const MMeshRendererOrderScript& other) = default;

    bool P_IsRejustedOnGUI = true;
    std::string P_SortingLayerName;
    int P_SortingOrder = 0;
    // Taken on creation; empty when the object has none (nothing is then set).
    engine::Ref<engine::MeshRenderer> mMeshRenderer;

protected:
    void onCreate() override;
    void onStart() override;
    void onGui() override;

private:
    void applyOrder();
};

}  // namespace Assets::Scripts::UUtility::Extend
