/*
 * Computes a graphic's final colour and finds its RectTransform, caching the latter per tree
 * stamp.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawColor() const {
    Color c = mColor * mTint;
    c.a *= mRendererAlpha;
    if (isAttached()) {
        c.a *= CanvasGroup::effectiveAlpha(node());
    }
    return c;
}

void Graphic::setRendererAlpha(float alpha) {
    // NaN and infinity keep the old value; 1.5 becomes 1.
    if (std::isfinite(alpha)) {
        mRendererAlpha = Mathf::clamp01(alpha);
    }
}

RectTransform* Graphic::rectTransform() const {
    if (!isAttached()) {
        return nullptr;
    }
    const std::uint64_t stamp = Runtime::current() != nullptr ? node().treeStamp() : 0;
    // Stamp 0, used without a Runtime, forces a fresh lookup; otherwise the cached result, even
    // null, lasts until the stamp changes.
    if (stamp == 0 || stamp != mRectLink.stamp) {
        mRectLink.rect = getComponent<RectTransform>();
        mRectLink.stamp = stamp;
    }
    return mRectLink.rect;
}

}  // namespace engine
