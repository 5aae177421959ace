#include "engine/ui/Graphic.h"

#include "engine/core/SceneNode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawColor() const {
    Color c = mColor * mTint;
    if (isAttached()) {
        c.a *= CanvasGroup::effectiveAlpha(node());
    }
    return c;
}

RectTransform* Graphic::rectTransform() const {
    return isAttached() ? getComponent<RectTransform>() : nullptr;
}

}  // namespace engine
