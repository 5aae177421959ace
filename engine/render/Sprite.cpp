#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::string textureName, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    return std::shared_ptr<Sprite>(new Sprite(std::move(textureName), rect, pivot, pixelsPerUnit));
}

Sprite::Sprite(std::string textureName, const Rect& rect, Vector2 pivot, float pixelsPerUnit)
    : mName(textureName),
      mTextureName(std::move(textureName)),
      mRect(rect),
      mPivot(pivot),
      mPixelsPerUnit(pixelsPerUnit) {
    if (!(rect.width >= 0.0f) || !(rect.height >= 0.0f) || !std::isfinite(rect.width) ||
        !std::isfinite(rect.height)) {
        Debug::logError("Sprite.create: refused the rect of \"" + mTextureName + "\"; the sprite is empty");
        mRect = Rect(rect.x, rect.y, 0.0f, 0.0f);
    }
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        Debug::logError("Sprite.create: pixels per unit must be positive; \"" + mTextureName +
                        "\" takes 100");
        mPixelsPerUnit = kDefaultPixelsPerUnit;
    }
}

Bounds Sprite::bounds() const {
    const Vector2 s = size();
    const Vector3 lo(-mPivot.x * s.x, -mPivot.y * s.y, 0.0f);
    return Bounds::minMax(lo, lo + Vector3(s.x, s.y, 0.0f));
}

}  // namespace engine
