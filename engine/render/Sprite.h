#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Bounds.h"

namespace engine {

// A picture reference: a rectangle of pixels in a texture (named by its resource path), the pivot
// the picture turns about and how many pixels make one world unit. Sprites are shared, unchanging
// values: renderers compare them by identity.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // rect is in pixels of the texture (origin at its lower left); pivot is normalised to the rect
    // (0.5, 0.5 is the centre). A rect with a negative size, or pixelsPerUnit that is not positive,
    // is refused with an error line and replaced by an empty rect / the default density.
    static std::shared_ptr<Sprite> create(std::string textureName, const Rect& rect,
                                          Vector2 pivot = Vector2(0.5f, 0.5f),
                                          float pixelsPerUnit = kDefaultPixelsPerUnit);
    // The same with the borders an interface image keeps unstretched when it is sliced: left,
    // bottom, right, top in pixels of the rect. Negative borders become 0; borders wider than the
    // rect are scaled down to fit it.
    static std::shared_ptr<Sprite> createSliced(std::string textureName, const Rect& rect,
                                                const Vector4& border, Vector2 pivot = Vector2(0.5f, 0.5f),
                                                float pixelsPerUnit = kDefaultPixelsPerUnit);

    // The texture's name by default.
    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    const std::string& textureName() const { return mTextureName; }
    const Rect& rect() const { return mRect; }
    // Normalised to the rect.
    Vector2 pivot() const { return mPivot; }
    // The pivot in pixels from the rect's lower left.
    Vector2 pivotPixels() const { return {mPivot.x * mRect.width, mPivot.y * mRect.height}; }
    float pixelsPerUnit() const { return mPixelsPerUnit; }
    // Left, bottom, right, top in pixels; zero when the sprite has none.
    const Vector4& border() const { return mBorder; }
    bool hasBorder() const { return mBorder.sqrMagnitude() > 0.0f; }
    // Width and height in world units.
    Vector2 size() const { return {mRect.width / mPixelsPerUnit, mRect.height / mPixelsPerUnit}; }
    // The picture's box in its node's space: in the x/y plane, flat in z, placed by the pivot.
    Bounds bounds() const;

private:
    Sprite(std::string textureName, const Rect& rect, Vector2 pivot, float pixelsPerUnit);

    std::string mName;
    std::string mTextureName;
    Rect mRect;
    Vector2 mPivot;
    float mPixelsPerUnit;
    Vector4 mBorder;
};

}  // namespace engine
