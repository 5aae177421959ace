#include "engine/ui/Graphic.h"

#include <cmath>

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
    if (std::isfinite(alpha)) {
        mRendererAlpha = Mathf::clamp01(alpha);
    }
}

RectTransform* Graphic::rectTransform() const {
    return isAttached() ? getComponent<RectTransform>() : nullptr;
}

}  // namespace engine
