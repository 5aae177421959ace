#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/picture/Paint.h"

namespace engine {

class Picture;

// Draws anti-aliased shapes over a picture, for pictures made in code. Coordinates are pixels with
// the origin at the top left (as in SVG); a pixel's centre is at (x + 0.5, y + 0.5). Each shape is a
// signed distance field: a pixel is covered by 0.5 - distance (clamped to 0..1), blended over what is
// there. A shadow, when set, is drawn under every later shape: the shape's coverage blurred and
// offset, in the shadow colour.
class Canvas2D {
public:
    // Negative inside the shape, positive outside, in pixels.
    using Distance = std::function<float(float x, float y)>;

    explicit Canvas2D(Picture& target) : mTarget(target) {}

    void setShadow(Vector2 offset, float blur, const Color& color);
    void clearShadow() { mShadow = false; }

    void fillCircle(Vector2 centre, float radius, const Paint& paint);
    void strokeCircle(Vector2 centre, float radius, float width, const Paint& paint);
    void fillEllipse(Vector2 centre, float rx, float ry, const Paint& paint);
    // x, y: top left corner.
    void fillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint);
    void strokeRoundedRect(float x, float y, float w, float h, float radius, float width, const Paint& paint);
    // Even-odd fill.
    void fillPolygon(const std::vector<Vector2>& points, const Paint& paint);
    void strokePolygon(const std::vector<Vector2>& points, float width, const Paint& paint,
                       bool closed = true);
    // Round caps.
    void line(Vector2 from, Vector2 to, float width, const Paint& paint);

    // Another picture blended over this one with its top left at (x, y), its alpha times opacity;
    // no shadow.
    void drawPicture(const Picture& picture, int x, int y, float opacity = 1.0f);

    // Any shape, within the box (minimum and maximum corners; pixels outside are left alone).
    void fillShape(const Distance& distance, Vector2 boxMin, Vector2 boxMax, const Paint& paint);

private:
    // fillShape for a distance of any callable type: the shapes' own are called directly, not
    // through a std::function, for every pixel.
    template <class F>
    void fill(const F& distance, Vector2 boxMin, Vector2 boxMax, const Paint& paint);
    template <class F>
    void drawShadow(const F& distance, Vector2 boxMin, Vector2 boxMax);
    void blend(int x, int y, const Color& color, float coverage);

    Picture& mTarget;
    bool mShadow = false;
    Vector2 mShadowOffset;
    float mShadowBlur = 0.0f;
    Color mShadowColor;
};

}  // namespace engine
