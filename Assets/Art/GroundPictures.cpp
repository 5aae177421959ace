/*
 * Paints one 1024 x 1024 ground tile and registers its generator under a name. groundTile works
 * from the bottom layer up: asphalt fills the pixel buffer, then canvas shapes and texturedArea,
 * which writes to that same buffer directly, go on top in the order of the calls. One coarse noise
 * map feeds both the asphalt and the textured areas. Apart from the asphalt nothing reaches the
 * tile's border, so a new shape has to stay clear of the edge or be cut off at the seam.
 */
#include "Assets/Art/GroundPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Assets/Art/ArtKit.h"
#include "Assets/Art/ArtNames.h"
#include "engine/picture/Canvas2D.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"

using engine::Canvas2D;
using engine::Color;
using engine::Paint;
using engine::Picture;
using engine::Vector2;

namespace {

constexpr int kSize = 1024;
// The noise of broad patches is smooth over tens of pixels: one sample per 4 x 4 pixels is enough.
constexpr int kMapStep = 4;
// Has to divide evenly: 1024 / 4 gives 256, and the last pixel, 1023, falls in cell 255, the end
// of a row. With a remainder the final pixels would index past the row.
constexpr int kMapSize = kSize / kMapStep;

// Picks the cell that covers a pixel, with no interpolation, so a 4 x 4 block shares one sample.
// The map is row-major: pixel (1023, 5) reads index 1 * 256 + 255 = 511. Bounds are not checked,
// so x and y must lie in 0..1023.
float patchAt(const std::vector<float>& map, int x, int y) {
    return map[static_cast<std::size_t>(y / kMapStep) * kMapSize + static_cast<std::size_t>(x / kMapStep)];
}

// Clamps before the cast, because converting a float outside the byte's range is undefined. The
// cast drops the fraction: 254.9 becomes 254.
std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

// Signed distance in pixels from a point to the outline: negative inside, positive outside. The
// point is folded into one quadrant about the centre and measured against the rectangle shrunk by
// r. For a 100 x 60 rectangle at the origin with r = 10, the centre gives qx = -40 and qy = -20,
// so -20 - 10 = -30; the point (110, 30) gives 20 - 10 = 10.
float roundedRectDistance(float px, float py, float x, float y, float w, float h, float r) {
    const float qx = std::abs(px - (x + w * 0.5f)) - (w * 0.5f - r);
    const float qy = std::abs(py - (y + h * 0.5f)) - (h * 0.5f - r);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Asphalt: dark grey with broad patches and fine grain; every noise period divides the tile.
void asphalt(Picture& p, const std::vector<float>& patches) {
    auto& px = p.pixels();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * kSize + x;
            const float grain = ArtKit::hash(x, y, 13);
            // Taking 0.5 off the grain lets it darken as well as lighten. With both samples at
            // 0.5, v is 68 and the pixel becomes (68, 71, 77), a slightly blue grey.
            const float v = 56.0f + 24.0f * patchAt(patches, x, y) + 10.0f * (grain - 0.5f);
            const std::size_t i = at * 4;
            px[i] = byte(v);
            px[i + 1] = byte(v + 3.0f);
            px[i + 2] = byte(v + 9.0f);
            px[i + 3] = 255;
        }
    }
}

// A rounded area filled with a mottled material, blended over what is there.
void texturedArea(Picture& p, const std::vector<float>& mottle, float x, float y, float w, float h, float r,
                  const Color& base, float broadAmp, float grainAmp, std::uint32_t seed) {
    auto& px = p.pixels();
    // The box is a pixel larger than the area to take in its soft edge, and clipped to the picture
    // so that the pixel index stays in range. The end bounds are exclusive.
    const int x0 = std::max(0, static_cast<int>(x) - 1);
    const int y0 = std::max(0, static_cast<int>(y) - 1);
    const int x1 = std::min(kSize, static_cast<int>(x + w) + 1);
    const int y1 = std::min(kSize, static_cast<int>(y + h) + 1);
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
            const float fx = static_cast<float>(xx) + 0.5f;
            const float fy = static_cast<float>(yy) + 0.5f;
            // A shortcut past the square root: these two crossing bands leave out the corners and
            // keep a pixel off the straight edges, where cover would clamp to 1 anyway. It needs r
            // to be at least 1.
            const bool inner = (fx > x + r && fx < x + w - r && fy > y + 1.0f && fy < y + h - 1.0f) ||
                               (fy > y + r && fy < y + h - r && fx > x + 1.0f && fx < x + w - 1.0f);
            // Distance turns into coverage over a one-pixel ramp: -0.5 gives 1, 0 gives a half,
            // 0.5 gives 0.
            const float cover =
                inner ? 1.0f : std::clamp(0.5f - roundedRectDistance(fx, fy, x, y, w, h, r), 0.0f, 1.0f);
            if (cover <= 0.0f) {
                continue;
            }
            // Both noises are centred on 0.5, so they shift the base colour either way. A mottle
            // sample of 1 with broadAmp 0.22 adds 0.11 on the 0..1 scale.
            const float n = broadAmp * (patchAt(mottle, xx, yy) - 0.5f) +
                            grainAmp * (ArtKit::hash(xx, yy, seed + 1) - 0.5f);
            const std::size_t i = (static_cast<std::size_t>(yy) * kSize + xx) * 4;
            const float rr = std::clamp(base.r + n, 0.0f, 1.0f) * 255.0f;
            const float gg = std::clamp(base.g + n * 1.1f, 0.0f, 1.0f) * 255.0f;
            const float bb = std::clamp(base.b + n * 0.8f, 0.0f, 1.0f) * 255.0f;
            px[i] = byte(px[i] + (rr - px[i]) * cover);
            px[i + 1] = byte(px[i + 1] + (gg - px[i + 1]) * cover);
            px[i + 2] = byte(px[i + 2] + (bb - px[i + 2]) * cover);
        }
    }
}

// A dark disc, seven lumps in a ring, then a lighter crown over the middle. The shadow is cleared
// after the disc, or the lumps would cast theirs on one another. The seed varies the lumps' angles
// and sizes.
void tree(Canvas2D& c, Vector2 o, float r, std::uint32_t seed) {
    c.setShadow(Vector2(r * 0.25f, r * 0.35f), 8.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    c.fillCircle(o, r, ArtKit::hex(0x1B5E20));
    c.clearShadow();
    // Leafy lumps with light from the top left.
    for (int i = 0; i < 7; ++i) {
        // Steps of a seventh of a turn plus a jitter. For r = 44 a lump sits 24.2 pixels out, and
        // a hash of 0.5 gives it a radius of 44 * 0.48 = 21.1.
        const float a = 6.2832f * static_cast<float>(i) / 7.0f + ArtKit::hash(i, 0, seed);
        const Vector2 q(o.x + r * 0.55f * std::cos(a), o.y + r * 0.55f * std::sin(a));
        const float rr = r * (0.42f + 0.12f * ArtKit::hash(i, 1, seed));
        c.fillCircle(q, rr,
                     Paint::radial({q.x - rr * 0.4f, q.y - rr * 0.4f}, rr * 1.6f,
                                   {{0.0f, ArtKit::hex(0x66BB6A)}, {1.0f, ArtKit::hex(0x1B5E20)}}));
    }
    c.fillCircle(o, r * 0.45f,
                 Paint::radial({o.x - r * 0.2f, o.y - r * 0.2f}, r * 0.7f,
                               {{0.0f, ArtKit::hex(0x81C784)}, {1.0f, ArtKit::hex(0x2E7D32)}}));
}

void bush(Canvas2D& c, Vector2 o, float r) {
    c.setShadow(Vector2(3, 4), 4, Color(0.0f, 0.0f, 0.0f, 0.4f));
    c.fillCircle(o, r,
                 Paint::radial({o.x - r * 0.3f, o.y - r * 0.3f}, r * 1.4f,
                               {{0.0f, ArtKit::hex(0x9CCC65)}, {1.0f, ArtKit::hex(0x33691E)}}));
    c.clearShadow();
}

void manhole(Canvas2D& c, Vector2 o) {
    c.fillCircle(o, 22, ArtKit::hex(0x2A2C30));
    c.strokeCircle(o, 21, 3, ArtKit::hex(0x55585E));
    for (int k = -2; k <= 2; ++k) {
        const float d = static_cast<float>(k) * 7.0f;
        // Half the chord of a circle of radius 17 at height d, so the ribs end on that circle: 17
        // at the middle, 15.5 at d = 7, 9.6 at d = 14. The max keeps the root's argument from
        // going negative if the spacing grows.
        const float half = std::sqrt(std::max(0.0f, 17.0f * 17.0f - d * d));
        c.line({o.x - half, o.y + d}, {o.x + half, o.y + d}, 2.0f, ArtKit::hex(0x44474D));
    }
}

// Joins consecutive points with straight strokes; fewer than two points draw nothing.
void crackLine(Canvas2D& c, std::initializer_list<Vector2> points, float width) {
    const Color crack = ArtKit::hex(0x202226, 0.8f);
    const Vector2* previous = nullptr;
    for (const Vector2& q : points) {
        if (previous != nullptr) {
            c.line(*previous, q, width, crack);
        }
        previous = &q;
    }
}

// y grows downwards, so the tip lies at o.y - 60 * scale. At scale 1 the arrow is 52 wide and 120
// tall, with o at half its height.
void arrowUp(Canvas2D& c, Vector2 o, float scale, const Color& paint) {
    const float s = scale;
    c.fillPolygon({{o.x, o.y - 60 * s},
                   {o.x + 26 * s, o.y - 22 * s},
                   {o.x + 9 * s, o.y - 22 * s},
                   {o.x + 9 * s, o.y + 60 * s},
                   {o.x - 9 * s, o.y + 60 * s},
                   {o.x - 9 * s, o.y - 22 * s},
                   {o.x - 26 * s, o.y - 22 * s}},
                  paint);
}

Picture groundTile() {
    Picture p(kSize, kSize);
    // One map of broad patches for the asphalt and the mottling of lawns and slabs.
    const std::vector<float> mottle = ArtKit::noiseMap(kMapSize, 8, 11, 2);
    // Has to come first, as it overwrites every pixel, alpha included.
    asphalt(p, mottle);
    Canvas2D c(p);
    const Color white = ArtKit::hex(0xF2F2EC, 0.82f);
    const Color yellow = ArtKit::hex(0xFFC928, 0.85f);

    // Lane dashes around the tile: they join the neighbouring tiles into a loose grid.
    for (int k = 0; k < kSize / 64; ++k) {
        // Sixteen dashes at a pitch of 64: 14 of gap, 36 of dash, 14 of gap. Across the seam the
        // gaps add up to 28, the same as between dashes within the tile.
        const float a = static_cast<float>(k) * 64.0f + 14.0f;
        c.fillRoundedRect(a, 16, 36, 8, 2, yellow);
        c.fillRoundedRect(1000, a, 8, 36, 2, white);
    }

    // A concrete plaza of square slabs with a kerb.
    texturedArea(p, mottle, 50, 50, 396, 356, 20, ArtKit::hex(0xB4B2AA), 0.1f, 0.05f, 22);
    // The kerb's path runs 2 pixels outside the slabs and is drawn after them, over their soft
    // edge.
    c.strokeRoundedRect(48, 48, 400, 360, 22, 8, ArtKit::hex(0x8E8E8A));
    for (float x = 100; x < 444; x += 50) {
        c.line({x, 54}, {x, 402}, 1.6f, ArtKit::hex(0x7E7C76, 0.7f));
    }
    for (float y = 100; y < 404; y += 50) {
        c.line({54, y}, {442, y}, 1.6f, ArtKit::hex(0x7E7C76, 0.7f));
    }
    // A round fountain in the plaza's middle.
    c.setShadow(Vector2(4, 6), 6, Color(0.0f, 0.0f, 0.0f, 0.35f));
    c.fillCircle({248, 228}, 70, ArtKit::hex(0xCFCBC0));
    c.clearShadow();
    c.fillCircle(
        {248, 228}, 60,
        Paint::radial({238, 216}, 72, {{0.0f, ArtKit::hex(0x81D4FA)}, {1.0f, ArtKit::hex(0x0277BD)}}));
    c.strokeCircle({248, 228}, 38, 2, ArtKit::hex(0xE1F5FE, 0.5f));
    c.strokeCircle({248, 228}, 20, 2, ArtKit::hex(0xE1F5FE, 0.6f));
    c.fillCircle({248, 228}, 10, ArtKit::hex(0xECEFF1));
    ArtKit::fillRotatedEllipse(c, {224, 196}, 16, 5, -0.6f, ArtKit::hex(0xFFFFFF, 0.45f));
    bush(c, {90, 90}, 18);
    bush(c, {406, 90}, 18);
    bush(c, {90, 366}, 18);
    bush(c, {406, 366}, 18);

    // Parking bays.
    c.line({548, 96}, {980, 96}, 5, white);
    // Eight lines bound seven bays, 60 pixels wide, from x = 552 to 972.
    for (int k = 0; k <= 7; ++k) {
        const float x = 552.0f + static_cast<float>(k) * 60.0f;
        c.line({x, 96}, {x, 216}, 5, white);
    }

    // Straight-on arrows and a stop bar.
    arrowUp(c, {760, 400}, 1.0f, white);
    arrowUp(c, {232, 900}, 0.9f, white);
    c.line({690, 300}, {830, 300}, 10, white);

    // A zebra crossing and a yellow hatched box.
    for (int k = 0; k < 9; ++k) {
        c.fillRoundedRect(84.0f + static_cast<float>(k) * 38.0f, 470, 22, 92, 2, white);
    }
    c.strokeRoundedRect(450, 464, 100, 100, 2, 5, yellow);
    for (int k = 1; k < 10; ++k) {
        // t is the distance right plus the distance down from the box's corner, constant along a
        // stripe. Up to 100 a stripe joins the top and left edges, beyond that the right and
        // bottom ones: t = 120 runs from (550, 484) to (470, 564).
        const float t = static_cast<float>(k) * 20.0f;
        const Vector2 from = t <= 100.0f ? Vector2(450 + t, 464) : Vector2(550, 464 + t - 100);
        const Vector2 to = t <= 100.0f ? Vector2(450, 464 + t) : Vector2(450 + t - 100, 564);
        c.line(from, to, 4, yellow);
    }

    // A park: lawn with a kerb, trees, bushes and a path.
    texturedArea(p, mottle, 564, 604, 412, 352, 38, ArtKit::hex(0x5E9E3A), 0.22f, 0.07f, 32);
    c.strokeRoundedRect(561, 601, 418, 358, 41, 10, ArtKit::hex(0xA8A49A));
    texturedArea(p, mottle, 566, 760, 408, 40, 6, ArtKit::hex(0xC8B48A), 0.08f, 0.06f, 33);
    tree(c, {650, 680}, 44, 1);
    tree(c, {880, 690}, 52, 2);
    tree(c, {720, 880}, 48, 3);
    tree(c, {905, 895}, 36, 4);
    bush(c, {790, 660}, 16);
    bush(c, {812, 690}, 12);
    bush(c, {620, 900}, 14);
    for (int k = 0; k < 18; ++k) {
        const Vector2 q(580.0f + 380.0f * ArtKit::hash(k, 0, 40), 620.0f + 130.0f * ArtKit::hash(k, 1, 40));
        c.fillCircle(q, 2.5f, k % 2 == 0 ? ArtKit::hex(0xFFEB3B) : ArtKit::hex(0xF8BBD0));
    }

    // A small lawn bed with two trees.
    texturedArea(p, mottle, 82, 642, 296, 136, 26, ArtKit::hex(0x66A843), 0.22f, 0.07f, 35);
    c.strokeRoundedRect(80, 640, 300, 140, 28, 8, ArtKit::hex(0xA8A49A));
    tree(c, {150, 710}, 40, 5);
    tree(c, {300, 708}, 34, 6);

    // Manholes, oil stains and cracks.
    manhole(c, {486, 300});
    manhole(c, {500, 860});
    manhole(c, {940, 520});
    c.fillEllipse({640, 330}, 26, 16, ArtKit::hex(0x15161A, 0.35f));
    c.fillEllipse({652, 338}, 12, 8, ArtKit::hex(0x15161A, 0.3f));
    c.fillEllipse({312, 436}, 20, 12, ArtKit::hex(0x15161A, 0.3f));
    c.fillEllipse({870, 560}, 30, 18, ArtKit::hex(0x15161A, 0.28f));
    crackLine(c, {{120, 600}, {160, 590}, {190, 612}, {240, 604}, {268, 622}}, 1.6f);
    // Starts at the third point of the crack before it, so the two read as a fork.
    crackLine(c, {{190, 612}, {200, 632}}, 1.4f);
    crackLine(c, {{880, 280}, {900, 320}, {894, 360}, {918, 400}}, 1.6f);
    crackLine(c, {{600, 480}, {640, 500}, {690, 492}}, 1.4f);
    crackLine(c, {{420, 980}, {460, 970}, {480, 990}}, 1.4f);
    return p;
}

}  // namespace

void GroundPictures::registerAll() {
    engine::Pictures::registerGenerator(ArtNames::kGroundTile, groundTile);
}
