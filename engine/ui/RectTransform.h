#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;

// The interface layout of a node, a component beside its Transform. The Transform's local position
// (x, y) is the pivot's place relative to the parent's pivot, as in common engines; anchoredPosition
// is the same place measured from the anchors' reference point, and setting either moves the node.
// When the reference point moves the node follows it, so anchoredPosition stays: at once for new
// anchors or a new pivot, on the next read for a parent or the screen resized. Until the first read or write the node's
// local x, y count as its anchoredPosition. The local rotation (about z) and scale apply too. A node
// with a Canvas is the root of the layout: its rectangle is the canvas's. Units are canvas units;
// screen pixels are canvas units times the canvas's scale factor (screen-space overlay).
class RectTransform : public Component {
    ENGINE_CLONEABLE(RectTransform)
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return mAnchorMin; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return mAnchorMax; }
    void setAnchorMax(Vector2 v);
    Vector2 pivot() const { return mPivot; }
    void setPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 v);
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
    // The same; the camera (the press's camera, null for an overlay canvas) is not needed for a
    // screen-space overlay canvas and is ignored.
    static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint) {
        (void)camera;
        return screenPointToLocalPointInRectangle(rect, screenPoint, localPoint);
    }
    static bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

private:
    RectTransform* parentRect() const;
    // The canvas on this node, if any.
    Canvas* ownCanvas() const;
    // Finds the own canvas and the parent's rect transform again when the node's tree changed.
    void refreshLinks() const;
    // The anchors' reference point for the pivot, relative to the parent's pivot.
    Vector2 anchorReference() const;
    // Places the node at its anchored position from the reference point as it stands.
    void follow() const;

    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    mutable Vector2 mLastReference;
    // The anchored position, and the local x, y it gave the node last.
    mutable Vector2 mAnchored;
    mutable Vector2 mPlaced;
    mutable bool mFollowing = false;
    Vector2 mSizeDelta{100.0f, 100.0f};
    // Found on the tree of the stamp (SceneNode::treeStamp; 0: not yet).
    mutable std::uint64_t mLinksStamp = 0;
    mutable Canvas* mOwnCanvas = nullptr;
    mutable RectTransform* mParentRect = nullptr;
};

}  // namespace engine
