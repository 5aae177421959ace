/*
 * Cuts a rectangle and a sprite into up to nine matching pieces, each pairing fractions of the
 * rectangle with the texture coordinates shown there. Positions are worked out in canvas units or
 * texture pixels from the lower left, and the last step divides them by the rectangle or texture
 * size and flips v. Nothing is kept between calls, and callers read just the first count patches.
 */
#include "engine/sdl/ui/ImagePatches.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cuts along one axis: at the two borders, scaled down together when they exceed the length.
std::array<float, 4> cuts(float length, float low, float high) {
    const float sum = low + high;
    if (sum > length && sum > 0.0f) {
        // Length 30 with borders 20 and 40: the sum is 60, k is 0.5, and the cuts fall at 0, 10,
        // 10 and 30, which leaves the middle no width.
        const float k = length / sum;
        low *= k;
        high *= k;
    }
    return {0.0f, low, length - high, length};
}

}  // namespace

ImagePatches imagePatches(Vector2 rectSize, const Rect& spriteRect, Vector2 textureSize,
                          const Vector4& border, bool sliced, bool preserveAspect) {
    ImagePatches out;
    Rect r = spriteRect;
    // Half a pixel of slack absorbs rounding in the sprite's rect. Passing this test also keeps
    // the divisors tw, th and r.height above zero.
    const bool inside = textureSize.x > 0.0f && textureSize.y > 0.0f && r.width > 0.0f && r.height > 0.0f &&
                        r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= textureSize.x + 0.5f &&
                        r.yMax() <= textureSize.y + 0.5f;
    if (!inside) {
        r = Rect(0.0f, 0.0f, std::max(textureSize.x, 1.0f), std::max(textureSize.y, 1.0f));
    }
    const float tw = inside ? textureSize.x : r.width;
    const float th = inside ? textureSize.y : r.height;
    // Texture pixels (origin lower left) to texture coordinates.
    const auto u = [tw](float px) { return px / tw; };
    const auto v = [th](float py) { return 1.0f - py / th; };

    const bool hasBorder = border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    if (sliced && hasBorder && rectSize.x > 0.0f && rectSize.y > 0.0f) {
        // The sprite's borders are already within its rect.
        const std::array<float, 4> xs = cuts(rectSize.x, border.x, border.z);
        const std::array<float, 4> ys = cuts(rectSize.y, border.y, border.w);
        // The texture cuts use the unscaled borders, so a corner that was shrunk still shows its
        // whole border art.
        const std::array<float, 4> us = {r.x, r.x + border.x, r.xMax() - border.z, r.xMax()};
        const std::array<float, 4> vs = {r.y, r.y + border.y, r.yMax() - border.w, r.yMax()};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Empty strips are dropped and the rest packed together: without a left border six
                // patches remain at most.
                if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) {
                    continue;
                }
                ImagePatch& p = out.patches[static_cast<std::size_t>(out.count++)];
                p.x0 = xs[i] / rectSize.x;
                p.x1 = xs[i + 1] / rectSize.x;
                p.y0 = ys[j] / rectSize.y;
                p.y1 = ys[j + 1] / rectSize.y;
                p.u0 = u(us[i]);
                p.u1 = u(us[i + 1]);
                p.v0 = v(vs[j]);
                p.v1 = v(vs[j + 1]);
            }
        }
        return out;
    }

    ImagePatch& p = out.patches[0];
    out.count = 1;
    p.u0 = u(r.x);
    p.u1 = u(r.xMax());
    p.v0 = v(r.y);
    p.v1 = v(r.yMax());
    if (preserveAspect && rectSize.x > 0.0f && rectSize.y > 0.0f) {
        const float picture = r.width / r.height;
        const float box = rectSize.x / rectSize.y;
        if (box > picture) {
            const float w = picture / box;
            p.x0 = 0.5f - w * 0.5f;
            p.x1 = 0.5f + w * 0.5f;
        } else {
            // A 100 x 50 sprite in a square box: picture 2, box 1, h 0.5, so y runs from 0.25 to
            // 0.75.
            const float h = box / picture;
            p.y0 = 0.5f - h * 0.5f;
            p.y1 = 0.5f + h * 0.5f;
        }
    }
    return out;
}

}  // namespace engine
