#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler;
class Graphic;

// The root of an interface drawn over the screen (screen-space overlay). Canvases are ordered by
// sortingOrder, the higher on top. Its rectangle is the screen size divided by the scale factor,
// which a CanvasScaler on the same node gives (1 without one).
class Canvas : public Behaviour {
    ENGINE_CLONEABLE(Canvas)
public:
    Canvas() = default;
    // A copy keeps the settings, not the graphics found under the original.
    Canvas(const Canvas& other) : Behaviour(other), mSortingOrder(other.mSortingOrder) {}

    int sortingOrder() const { return mSortingOrder; }
    void setSortingOrder(int order) { mSortingOrder = order; }
    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 size() const;

    // The active, enabled graphics this canvas draws (not those of a nested canvas), back to front:
    // tree order, later siblings on top.
    std::vector<Graphic*> graphicsInDrawOrder() const;
    // The active, enabled canvases back to front: by sortingOrder, equal ones in tree order.
    static std::vector<Canvas*> canvasesInDrawOrder();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // The CanvasScaler on the node, found again when the node's tree changed.
    const CanvasScaler* scaler() const;

    int mSortingOrder = 0;
    mutable const CanvasScaler* mScaler = nullptr;
    mutable std::uint64_t mScalerStamp = 0;
    // The graphics on active nodes below that belong to this canvas, in tree order, and the scene's
    // structure they were found in (World::structureStamp).
    mutable std::vector<Graphic*> mGraphics;
    mutable std::uint64_t mGraphicsStamp = 0;
};

}  // namespace engine
