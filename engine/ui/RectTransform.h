#pragma once

#include <array>

#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;

// The interface layout of a node, a component beside its Transform. The node's position in its
// parent's rectangle comes from the anchors, the pivot and anchoredPosition; the Transform's local
// rotation (about z) and scale still apply, its local position is not used. A node with a Canvas is
// the root of the layout: its rectangle is the canvas's. Units are canvas units; screen pixels are
// canvas units times the canvas's scale factor (screen-space overlay).
class RectTransform : public Component {
    ENGINE_CLONEABLE(RectTransform)
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return mAnchorMin; }
    void setAnchorMin(Vector2 v) { mAnchorMin = v; }
    Vector2 anchorMax() const { return mAnchorMax; }
    void setAnchorMax(Vector2 v) { mAnchorMax = v; }
    Vector2 pivot() const { return mPivot; }
    void setPivot(Vector2 v) { mPivot = v; }
    Vector2 anchoredPosition() const { return mAnchoredPosition; }
    void setAnchoredPosition(Vector2 v) { mAnchoredPosition = v; }
    Vector2 sizeDelta() const { return mSizeDelta; }
    void setSizeDelta(Vector2 v) { mSizeDelta = v; }

    // The rectangle in this node's own space (the pivot at the origin).
    Rect rect() const;
    // The pivot's position in the parent's space (the parent's pivot at the origin).
    Vector2 localPivotPosition() const;
    // The rectangle in the parent's space, ignoring this node's rotation and scale.
    Rect rectInParent() const;

    // A point of this node's space in screen pixels, and back; false when the node is not under a
    // canvas (or its scale is zero).
    bool localToScreen(Vector2 local, Vector2& screen) const;
    bool screenToLocal(Vector2 screen, Vector2& local) const;
    // Lower left, upper left, upper right, lower right, in screen pixels (z 0).
    std::array<Vector3, 4> getWorldCorners() const;

    // The nearest canvas at or above this node; null when none.
    Canvas* canvas() const;

    static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    static bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

private:
    RectTransform* parentRect() const;

    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mAnchoredPosition;
    Vector2 mSizeDelta{100.0f, 100.0f};
};

}  // namespace engine
