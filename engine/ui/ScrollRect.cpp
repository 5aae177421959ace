/*
 * Scrolls by changing the content's anchored position. Drags, the glide and the normalized setter
 * all end in moveContent(), which drops the axes switched off, clamps and raises the change event.
 * A drag records where pointer and content started and places the content from those; meanwhile
 * the late update samples its speed, and once mDragging is false it spends that speed as the
 * glide. The clamping compares the viewport's rectangle with the content's in its parent, so both
 * must share one space.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::remapReferences(const CloneMap& map) {
    map.remap(mContent);
    map.remap(mViewport);
}

namespace {

// The offset range on one axis that keeps the content over the view (0 when it is smaller).
void allowedRange(float viewMin, float viewMax, float contentMin, float contentMax, float& low, float& high) {
    if (contentMax - contentMin <= viewMax - viewMin) {
        low = high = 0.0f;
        return;
    }
    // With the view at 0..100 and the content at -50..150 the range is -50..50. Content that has
    // left a gap gets a range without 0 and is pulled back: at 20..220 it is -120..-20.
    low = viewMax - contentMax;
    high = viewMin - contentMin;
}

float normalized(float viewMin, float viewMax, float contentMin, float contentMax) {
    const float span = (contentMax - contentMin) - (viewMax - viewMin);
    // Content no larger than the view has nowhere to scroll and reads as 0, which also avoids
    // dividing by zero.
    if (span <= 0.0f) {
        return 0.0f;
    }
    return Mathf::clamp01((viewMin - contentMin) / span);
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = mViewport.get()) {
        return v;
    }
    return isAttached() ? getComponent<RectTransform>() : nullptr;
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = mContent.get();
    const RectTransform* v = viewport();
    if (c == nullptr || v == nullptr) {
        return {};
    }
    const Rect view = v->rect();
    const Rect content = c->rectInParent();
    return {normalized(view.xMin(), view.xMax(), content.xMin(), content.xMax()),
            normalized(view.yMin(), view.yMax(), content.yMin(), content.yMax())};
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    RectTransform* c = mContent.get();
    const RectTransform* v = viewport();
    if (c == nullptr || v == nullptr) {
        return;
    }
    const Rect view = v->rect();
    const Rect content = c->rectInParent();
    Vector2 target = c->anchoredPosition();
    const float spanX = content.width - view.width;
    const float spanY = content.height - view.height;
    if (spanX > 0.0f) {
        // Turns the wanted left edge into an offset from the present one. With the view at 0..100,
        // content at -50..150 and position 0.25, the edge should be at -25, so the content moves
        // by 25.
        target.x += (view.xMin() - Mathf::clamp01(position.x) * spanX) - content.xMin();
    }
    if (spanY > 0.0f) {
        target.y += (view.yMin() - Mathf::clamp01(position.y) * spanY) - content.yMin();
    }
    moveContent(target);
}

void ScrollRect::moveContent(Vector2 anchoredPosition) {
    RectTransform* c = mContent.get();
    const RectTransform* v = viewport();
    if (c == nullptr || v == nullptr) {
        return;
    }
    const Vector2 before = c->anchoredPosition();
    Vector2 target = before;
    if (mHorizontal) {
        target.x = anchoredPosition.x;
    }
    if (mVertical) {
        target.y = anchoredPosition.y;
    }
    if (mMovement == MovementType::Clamped) {
        // The offset from the current place, limited to the range that keeps the view covered.
        c->setAnchoredPosition(before);
        const Rect view = v->rect();
        const Rect content = c->rectInParent();
        float low = 0.0f;
        float high = 0.0f;
        allowedRange(view.xMin(), view.xMax(), content.xMin(), content.xMax(), low, high);
        target.x = before.x + Mathf::clamp(target.x - before.x, low, high);
        allowedRange(view.yMin(), view.yMax(), content.yMin(), content.yMax(), low, high);
        target.y = before.y + Mathf::clamp(target.y - before.y, low, high);
    }
    // Listeners hear only of real moves, and normalizedPosition() is read after the move so they
    // get the new value.
    if (target != before) {
        c->setAnchoredPosition(target);
        mOnValueChanged.invoke(normalizedPosition());
    }
}

void ScrollRect::setInertia(bool on) {
    mInertia = on;
    if (!on) {
        stopMovement();
    }
}

void ScrollRect::setDecelerationRate(float rate) {
    // A rate above 1 would make the glide speed up.
    mDeceleration = Mathf::clamp01(rate);
}

void ScrollRect::onDisable() {
    // Otherwise the late update would still take the content as being dragged once enabled again.
    mDragging = false;
    stopMovement();
}

void ScrollRect::onLateUpdate() {
    RectTransform* c = mContent.get();
    const float dt = Time::unscaledDeltaTime();
    // A frame without time is skipped, since the drag speed is divided by dt.
    if (c == nullptr || dt <= 0.0f) {
        return;
    }
    const Vector2 position = c->anchoredPosition();
    if (mDragging) {
        // The speed of the last frames of the drag.
        if (mInertia) {
            const Vector2 frameVelocity = (position - mPreviousContent) / dt;
            // Smooths the speed over frames: 10 units in 0.02 s is 500 per second, blended in with
            // weight 0.2, so from rest the velocity becomes 100. From 0.1 s upwards the frame's
            // speed is taken whole.
            mVelocity = Vector2::lerp(mVelocity, frameVelocity, Mathf::clamp01(dt * 10.0f));
        }
    } else if (mVelocity != Vector2()) {
        // The power makes the slowing independent of the frame rate: at 0.135, a speed of 1000 is
        // down to 135 after one second however it was divided. Below 1 unit per second the glide
        // ends.
        mVelocity = mVelocity * std::pow(mDeceleration, dt);
        if (mVelocity.magnitude() < 1.0f) {
            mVelocity = Vector2();
        } else {
            const Vector2 wanted = position + mVelocity * dt;
            moveContent(wanted);
            // Held at an edge: that axis stops.
            const Vector2 moved = c->anchoredPosition();
            // An axis switched off also shows up here, because moveContent() left it where it was.
            if (std::fabs(moved.x - wanted.x) > 0.001f) {
                mVelocity.x = 0.0f;
            }
            if (std::fabs(moved.y - wanted.y) > 0.001f) {
                mVelocity.y = 0.0f;
            }
        }
    }
    // Taken after the glide, so the next frame's drag speed counts only the movement since.
    mPreviousContent = c->anchoredPosition();
}

void ScrollRect::onBeginDrag(const PointerEventData& event) {
    const RectTransform* v = viewport();
    RectTransform* c = mContent.get();
    // The pointer is measured in the viewport's space, which stays still while the content moves
    // under it.
    mDragging = v != nullptr && c != nullptr && v->screenToLocal(event.position, mPointerStart);
    if (mDragging) {
        mContentStart = mPreviousContent = c->anchoredPosition();
        stopMovement();
    }
}

void ScrollRect::onDrag(const PointerEventData& event) {
    const RectTransform* v = viewport();
    Vector2 local;
    if (!mDragging || v == nullptr || !v->screenToLocal(event.position, local)) {
        return;
    }
    // Placed from the start of the drag, not step by step, so movement past an edge is not lost:
    // if the pointer goes 300 where 50 is allowed, the content waits at 50 and moves again once
    // the pointer is back within 50.
    moveContent(mContentStart + (local - mPointerStart));
}

void ScrollRect::onEndDrag(const PointerEventData& /*event*/) {
    // With inertia on the velocity is kept, and the next late update begins the glide from it.
    mDragging = false;
    if (!mInertia) {
        stopMovement();
    }
}

}  // namespace engine
