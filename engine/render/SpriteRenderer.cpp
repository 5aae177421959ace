/*
 * Takes the sprite's box and mirrors its centre about the pivot for each flip; the extents stay
 * unchanged.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Sprite.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    if (!mSprite) {
        return {};
    }
    Bounds b = mSprite->bounds();
    if (mFlipX) {
        b.center.x = -b.center.x;
    }
    if (mFlipY) {
        b.center.y = -b.center.y;
    }
    return b;
}

}  // namespace engine
