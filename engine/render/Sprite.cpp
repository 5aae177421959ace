/*
 * Builds sprites from a texture name, a rectangle, a pivot and a scale, and repairs bad numbers
 * instead of failing. Both factories go through the constructor, which logs and replaces an
 * unusable rect or scale.
 */
#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::string textureName, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    return std::shared_ptr<Sprite>(new Sprite(std::move(textureName), rect, pivot, pixelsPerUnit));
}

std::shared_ptr<Sprite> Sprite::createSliced(std::string textureName, const Rect& rect, const Vector4& border,
                                             Vector2 pivot, float pixelsPerUnit) {
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(textureName), rect, pivot, pixelsPerUnit));
    auto clean = [](float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; };
    Vector4 b(clean(border.x), clean(border.y), clean(border.z), clean(border.w));
    // Read from the sprite and not from the argument, as the constructor may have emptied the
    // rect.
    const float w = sprite->mRect.width;
    const float h = sprite->mRect.height;
    // Opposite borders must fit the side they share: 8 and 12 on a width of 10 are scaled by 0.5
    // to 4 and 6, which keeps their ratio.
    if (b.x + b.z > w && b.x + b.z > 0.0f) {
        const float k = w / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > h && b.y + b.w > 0.0f) {
        const float k = h / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    sprite->mBorder = b;
    return sprite;
}

// mName copies the string that mTextureName then moves from, so mName must stay declared first.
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
    // The pivot is a fraction of the size and lands on the origin: size (2, 4) with pivot (0.5, 0)
    // spans x from -1 to 1 and y from 0 to 4.
    const Vector3 lo(-mPivot.x * s.x, -mPivot.y * s.y, 0.0f);
    return Bounds::minMax(lo, lo + Vector3(s.x, s.y, 0.0f));
}

}  // namespace engine
