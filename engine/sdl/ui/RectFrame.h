#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A graphic's rectangle on the renderer's viewport (SDL pixels, origin top left, y down), made from
// its four screen corners (lower left, upper left, upper right, lower right; origin lower left, y
// up). Points are given as fractions of the rectangle from its lower left, so rotated and scaled
// rectangles map exactly.
struct RectFrame {
    Vector2 origin;  // the lower left corner
    Vector2 right;   // lower left to lower right
    Vector2 up;      // lower left to upper left

    static RectFrame fromCorners(const std::array<Vector3, 4>& corners, float screenHeight) {
        const auto flip = [screenHeight](const Vector3& c) { return Vector2(c.x, screenHeight - c.y); };
        RectFrame f;
        f.origin = flip(corners[0]);
        f.right = flip(corners[3]) - f.origin;
        f.up = flip(corners[1]) - f.origin;
        return f;
    }
    Vector2 at(float fx, float fy) const { return origin + right * fx + up * fy; }
    float width() const { return right.magnitude(); }
    float height() const { return up.magnitude(); }
};

}  // namespace engine
