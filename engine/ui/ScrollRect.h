#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// Moves its content (a direct child of the viewport) by dragging, on the axes allowed. Clamped
// movement keeps a content larger than the viewport covering it and holds a smaller one still; the
// viewport is this node's rectangle unless set. normalizedPosition is 0..1 per axis (0 at the left
// and bottom edges). With inertia the content glides on after a drag, its speed falling by the
// deceleration rate each second (unscaled time), and stops at the edges when clamped.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_CLONEABLE(ScrollRect)
public:
    enum class MovementType { Unrestricted, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    void remapReferences(const CloneMap& map) override;

    RectTransform* content() const { return mContent.get(); }
    void setContent(RectTransform* content) { mContent = content; }
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport) { mViewport = viewport; }
    bool horizontal() const { return mHorizontal; }
    void setHorizontal(bool on) { mHorizontal = on; }
    bool vertical() const { return mVertical; }
    void setVertical(bool on) { mVertical = on; }
    MovementType movementType() const { return mMovement; }
    void setMovementType(MovementType type) { mMovement = type; }

    bool inertia() const { return mInertia; }
    void setInertia(bool on);
    // The fraction of the speed kept after one second, 0..1.
    float decelerationRate() const { return mDeceleration; }
    void setDecelerationRate(float rate);
    // Canvas units per second of the content's glide.
    Vector2 velocity() const { return mVelocity; }
    void setVelocity(Vector2 velocity) { mVelocity = velocity; }
    void stopMovement() { mVelocity = Vector2(); }

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    Event<Vector2>& onValueChanged() { return mOnValueChanged; }

    void onBeginDrag(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;
    void onEndDrag(const PointerEventData& event) override;

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    // Moves the content to the anchored position, clamped when asked; raises the change event.
    void moveContent(Vector2 anchoredPosition);

    Ref<RectTransform> mContent;
    Ref<RectTransform> mViewport;
    bool mHorizontal = true;
    bool mVertical = true;
    MovementType mMovement = MovementType::Clamped;
    bool mDragging = false;
    Vector2 mPointerStart;
    Vector2 mContentStart;
    bool mInertia = true;
    float mDeceleration = 0.135f;
    Vector2 mVelocity;
    Vector2 mPreviousContent;
    Event<Vector2> mOnValueChanged;
};

}  // namespace engine
