/*
 * Rasterises shapes by evaluating a distance function at pixel centres. Each shape method builds
 * that function and a bounding box, then hands both to fill, which clips the box to the target,
 * draws the shadow if one is set, and blends the paint in by coverage. The shadow takes the same
 * function through a blurred mask. Picture drawing skips distances and goes straight to blend,
 * where all pixel writes end up. The shadow settings are the state kept between calls, so they
 * must be set before the shapes they apply to.
 */
#include "engine/picture/Canvas2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/picture/Picture.h"

namespace engine {

namespace {

// A ramp one pixel wide, centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
// It smooths edges properly only if distances are in pixels.
float coverageOf(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// The square of the distance from p to the segment ab: the nearest of several segments is found on
// the squares, and its distance is one square root (the root keeps the order).
float segmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // Clamping keeps the nearest point between the ends, which is what rounds a stroke's caps and
    // joints. Coinciding ends would divide by zero, so t stays 0 and the segment acts as a point.
    const float t = len2 > 0.0f ? std::clamp(Vector2::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const Vector2 nearest = a + ab * t;
    return Vector2(p.x - nearest.x, p.y - nearest.y).sqrMagnitude();
}

// Folding about the centre lets one corner stand for all four; qx and qy are measured from the
// rectangle shrunk by r. For a 10 x 6 box at the origin with radius 2, the point (10, 3) gives qx
// 2 and qy -1, so 2 + 0 - 2 = 0, on the edge; the centre gives 0 - 1 - 2 = -3.
float roundedRectDistance(float px, float py, float x, float y, float w, float h, float radius) {
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    const float qx = std::abs(px - (x + w * 0.5f)) - (w * 0.5f - r);
    const float qy = std::abs(py - (y + h * 0.5f)) - (h * 0.5f - r);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Repeated box blur (three passes approximate a Gaussian) of a coverage mask.
void blurMask(std::vector<float>& mask, int w, int h, int radius) {
    if (radius <= 0) {
        return;
    }
    // The horizontal pass reads mask and writes tmp, the vertical one goes back, so neither reads
    // a value it has already replaced.
    std::vector<float> tmp(mask.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0.0f;
                for (int k = -radius; k <= radius; ++k) {
                    const int xx = x + k;
                    // Cells beyond the border count as 0 while the divisor stays the same, so
                    // values fade there. With radius 1, a lone 1 becomes 1/3 in three cells.
                    sum += (xx >= 0 && xx < w) ? mask[static_cast<std::size_t>(y) * w + xx] : 0.0f;
                }
                tmp[static_cast<std::size_t>(y) * w + x] = sum / static_cast<float>(2 * radius + 1);
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0.0f;
                for (int k = -radius; k <= radius; ++k) {
                    const int yy = y + k;
                    sum += (yy >= 0 && yy < h) ? tmp[static_cast<std::size_t>(yy) * w + x] : 0.0f;
                }
                mask[static_cast<std::size_t>(y) * w + x] = sum / static_cast<float>(2 * radius + 1);
            }
        }
    }
}

}  // namespace

void Canvas2D::setShadow(Vector2 offset, float blur, const Color& color) {
    mShadow = true;
    mShadowOffset = offset;
    // The upper limit bounds the cost: in drawShadow, 64 gives a blur radius of 32 and a margin of
    // 97 pixels.
    mShadowBlur = std::isfinite(blur) ? std::clamp(blur, 0.0f, 64.0f) : 0.0f;
    mShadowColor = color;
}

void Canvas2D::blend(int x, int y, const Color& color, float coverage) {
    const float sa = std::clamp(color.a, 0.0f, 1.0f) * coverage;
    if (sa <= 0.0f) {
        return;
    }
    if (sa == 1.0f) {
        // Opaque: the blend below gives the source's channels exactly (its alpha and the result's
        // are 1, the destination's share 0).
        mTarget.setPixel(x, y, Color(color.r, color.g, color.b, 1.0f));
        return;
    }
    const Color dst = mTarget.pixel(x, y);
    // Source-over on straight alpha: colours are weighted by alpha, then divided by the resulting
    // alpha. Half coverage over a half-transparent pixel gives 0.5 + 0.5 * 0.5 = 0.75, with the
    // source making up two thirds of the colour.
    const float outA = sa + dst.a * (1.0f - sa);
    if (outA <= 0.0f) {
        return;
    }
    auto channel = [&](float s, float d) { return (s * sa + d * dst.a * (1.0f - sa)) / outA; };
    mTarget.setPixel(x, y,
                     Color(channel(color.r, dst.r), channel(color.g, dst.g), channel(color.b, dst.b), outA));
}

template <class F>
void Canvas2D::drawShadow(const F& distance, Vector2 boxMin, Vector2 boxMax) {
    const int radius = static_cast<int>(std::ceil(mShadowBlur / 2.0f));
    // Each of the three blur passes spreads coverage by radius, and the extra pixel holds the soft
    // edge. A blur of 5 gives radius 3 and a margin of 10.
    const int pad = radius * 3 + 1;
    const int x0 = std::max(0, static_cast<int>(std::floor(boxMin.x + mShadowOffset.x)) - pad);
    const int y0 = std::max(0, static_cast<int>(std::floor(boxMin.y + mShadowOffset.y)) - pad);
    const int x1 = std::min(mTarget.width(), static_cast<int>(std::ceil(boxMax.x + mShadowOffset.x)) + pad);
    const int y1 = std::min(mTarget.height(), static_cast<int>(std::ceil(boxMax.y + mShadowOffset.y)) + pad);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const int w = x1 - x0;
    const int h = y1 - y0;
    std::vector<float> mask(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The offset is subtracted because the mask lies where the shadow lands: with an
            // offset of 4, column 10 samples the shape at 6.5.
            const float px = static_cast<float>(x0 + x) + 0.5f - mShadowOffset.x;
            const float py = static_cast<float>(y0 + y) + 0.5f - mShadowOffset.y;
            mask[static_cast<std::size_t>(y) * w + x] = coverageOf(distance(px, py));
        }
    }
    blurMask(mask, w, h, radius);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            blend(x0 + x, y0 + y, mShadowColor, mask[static_cast<std::size_t>(y) * w + x]);
        }
    }
}

void Canvas2D::fillShape(const Distance& distance, Vector2 boxMin, Vector2 boxMax, const Paint& paint) {
    fill(distance, boxMin, boxMax, paint);
}

template <class F>
void Canvas2D::fill(const F& distance, Vector2 boxMin, Vector2 boxMax, const Paint& paint) {
    // Converting a non-finite float to int is undefined, so such a box draws nothing, not even its
    // shadow.
    if (!std::isfinite(boxMin.x) || !std::isfinite(boxMin.y) || !std::isfinite(boxMax.x) ||
        !std::isfinite(boxMax.y)) {
        return;
    }
    // Must come before the shape's own pixels, which would otherwise be covered by the shadow.
    if (mShadow) {
        drawShadow(distance, boxMin, boxMax);
    }
    // One pixel of margin, since coverage reaches half a pixel past the edge.
    const int x0 = std::max(0, static_cast<int>(std::floor(boxMin.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(boxMin.y)) - 1);
    const int x1 = std::min(mTarget.width(), static_cast<int>(std::ceil(boxMax.x)) + 1);
    const int y1 = std::min(mTarget.height(), static_cast<int>(std::ceil(boxMax.y)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float c = coverageOf(distance(px, py));
            if (c > 0.0f) {
                blend(x, y, paint.at(px, py), c);
            }
        }
    }
}

void Canvas2D::drawPicture(const Picture& picture, int x, int y, float opacity) {
    const float o = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 0.0f;
    // Ranges are in the picture's own pixels, cut to the target: x = -3 starts at column 3, and x
    // = 95 on a target 100 wide stops before column 5.
    const int x0 = std::max(0, -x);
    const int y0 = std::max(0, -y);
    const int x1 = std::min(picture.width(), mTarget.width() - x);
    const int y1 = std::min(picture.height(), mTarget.height() - y);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            blend(x + px, y + py, picture.pixel(px, py), o);
        }
    }
}

void Canvas2D::fillCircle(Vector2 centre, float radius, const Paint& paint) {
    fill(
        [=](float x, float y) {
            return Vector2::distance({x, y}, centre) - radius;
        },
        centre - Vector2(radius, radius), centre + Vector2(radius, radius), paint);
}

void Canvas2D::strokeCircle(Vector2 centre, float radius, float width, const Paint& paint) {
    const float half = width * 0.5f;
    const float outer = radius + half;
    fill(
        [=](float x, float y) {
            // The distance to the outline less half the width leaves a ring: radius 10 and width 4
            // cover 8 to 12.
            return std::abs(Vector2::distance({x, y}, centre) - radius) - half;
        },
        centre - Vector2(outer, outer), centre + Vector2(outer, outer), paint);
}

void Canvas2D::fillEllipse(Vector2 centre, float rx, float ry, const Paint& paint) {
    if (rx <= 0.0f || ry <= 0.0f) {
        return;
    }
    // Distance in the unit circle, scaled back by the smaller radius, is an approximation: exact
    // along the short axis, too small along the long one. With radii 20 and 10, one pixel outside
    // reads 1 on the short axis but 0.5 on the long, so the edge is softer there.
    const float scale = std::min(rx, ry);
    fill(
        [=](float x, float y) {
            const float nx = (x - centre.x) / rx;
            const float ny = (y - centre.y) / ry;
            return (std::sqrt(nx * nx + ny * ny) - 1.0f) * scale;
        },
        centre - Vector2(rx, ry), centre + Vector2(rx, ry), paint);
}

void Canvas2D::fillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint) {
    if (w <= 0.0f || h <= 0.0f) {
        return;
    }
    fill([=](float px, float py) { return roundedRectDistance(px, py, x, y, w, h, radius); }, {x, y},
         {x + w, y + h}, paint);
}

void Canvas2D::strokeRoundedRect(float x, float y, float w, float h, float radius, float width,
                                 const Paint& paint) {
    if (w <= 0.0f || h <= 0.0f) {
        return;
    }
    const float half = width * 0.5f;
    fill([=](float px, float py) { return std::abs(roundedRectDistance(px, py, x, y, w, h, radius)) - half; },
         {x - half, y - half}, {x + w + half, y + h + half}, paint);
}

void Canvas2D::fillPolygon(const std::vector<Vector2>& points, const Paint& paint) {
    if (points.size() < 3) {
        return;
    }
    // Starts inverted so that the first point sets both corners.
    Vector2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 hi(-lo.x, -lo.y);
    for (const Vector2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    fill(
        [&points](float x, float y) {
            const Vector2 p(x, y);
            float best = std::numeric_limits<float>::max();
            bool inside = false;
            // j trails i and starts at the last point, which brings in the closing edge.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vector2& a = points[i];
                const Vector2& b = points[j];
                best = std::min(best, segmentDistanceSquared(p, a, b));
                // Counts edges crossed to the right of the point; an odd count is inside. The
                // first test also rules out horizontal edges, so the division never meets a zero
                // height.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
            }
            best = std::sqrt(best);
            return inside ? -best : best;
        },
        lo, hi, paint);
}

void Canvas2D::strokePolygon(const std::vector<Vector2>& points, float width, const Paint& paint,
                             bool closed) {
    if (points.size() < 2) {
        return;
    }
    const float half = width * 0.5f;
    Vector2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 hi(-lo.x, -lo.y);
    for (const Vector2& p : points) {
        // The box grows by half the width, or the stroke's outer half would be cut off.
        lo = {std::min(lo.x, p.x - half), std::min(lo.y, p.y - half)};
        hi = {std::max(hi.x, p.x + half), std::max(hi.y, p.y + half)};
    }
    fill(
        [&points, half, closed](float x, float y) {
            const Vector2 p(x, y);
            float best = std::numeric_limits<float>::max();
            for (std::size_t i = 1; i < points.size(); ++i) {
                best = std::min(best, segmentDistanceSquared(p, points[i - 1], points[i]));
            }
            // With two points this repeats the same segment and changes nothing.
            if (closed) {
                best = std::min(best, segmentDistanceSquared(p, points.back(), points.front()));
            }
            return std::sqrt(best) - half;
        },
        lo, hi, paint);
}

void Canvas2D::line(Vector2 from, Vector2 to, float width, const Paint& paint) {
    strokePolygon({from, to}, width, paint, false);
}

}  // namespace engine
