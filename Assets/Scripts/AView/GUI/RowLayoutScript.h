#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Assets::Scripts::AView::GUI {

// Spreads the shown ones of its items evenly over a row P_Width canvas units wide, centred on the
// items' anchor, at height P_Y; done again whenever an item is shown or hidden.
class RowLayoutScript : public engine::Behaviour {
    ENGINE_CLONEABLE(RowLayoutScript)
public:
    RowLayoutScript() = default;
    RowLayoutScript(const RowLayoutScript& other)
        : engine::Behaviour(other), P_Items(other.P_Items), P_Width(other.P_Width), P_Y(other.P_Y) {}
    void remapReferences(const engine::CloneMap& map) override;

    std::vector<engine::Ref<engine::RectTransform>> P_Items;
    float P_Width = 500.0f;
    float P_Y = 0.0f;

    void arrange();

protected:
    void onEnable() override;
    void onLateUpdate() override;

private:
    // Which items were shown when the row was last arranged, one bit each.
    std::uint64_t mShown = ~std::uint64_t{0};
};

}  // namespace Assets::Scripts::AView::GUI
