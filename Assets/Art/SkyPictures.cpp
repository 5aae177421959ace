/*
 * Paints the sky laser's ground glow and reticle, the bomber with its separate shadow, and three
 * clouds, and registers a generator for each. One routine draws both lasers from a Mood, one set
 * of outlines serves the bomber and its shadow, and the clouds are lists of puffs given to a
 * common painter. Layers go on from the ground up, so the order of the calls matters throughout.
 * Irregular shapes take their variation from ArtKit::hash with fixed seeds.
 */
#include "Assets/Art/SkyPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "Assets/Art/ArtKit.h"
#include "Assets/Art/ArtNames.h"
#include "Assets/Art/SurvivalBossPictures.h"
#include "engine/picture/Canvas2D.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"

using engine::Canvas2D;
using engine::Color;
using engine::Paint;
using engine::Picture;
using engine::Vector2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Shapes filled with this add no colour of their own and leave just the shadow set on the canvas.
const Color kClear(0.0f, 0.0f, 0.0f, 0.0f);

// --- Sky laser (256 x 256, the beam's foot at the centre) -----------------------------------------

struct Mood {
    // registerAll fills these by position, so their order matters. ring colours the rays and the
    // lightning as well as the shock ring, and a haloRadius above 128 would be cut off by the
    // picture's edge.
    std::uint32_t halo;
    std::uint32_t ring;
    std::uint32_t core;
    float haloRadius;
    int rays;
    bool arcs;
};

// A jagged arc of lightning from a to b.
void lightning(Canvas2D& c, Vector2 a, Vector2 b, std::uint32_t seed, const Color& colour) {
    std::vector<Vector2> points = {a};
    const int steps = 7;
    const Vector2 along(b.x - a.x, b.y - a.y);
    // side is as long as the arc itself, so a kick is a fraction of the arc's length. With a hash
    // from 0 to 1 it stays within 0.175 either way: an arc of 80 pixels swings at most 14 aside.
    // The two ends stay exactly at a and b.
    const Vector2 side(-along.y, along.x);
    for (int k = 1; k < steps; ++k) {
        const float t = static_cast<float>(k) / steps;
        const float kick = (ArtKit::hash(k, 1, seed) - 0.5f) * 0.35f;
        points.push_back({a.x + along.x * t + side.x * kick, a.y + along.y * t + side.y * kick});
    }
    points.push_back(b);
    // A wide, faint stroke in the mood's colour makes the glow, and the thin white one on top the
    // bolt.
    c.strokePolygon(points, 5.0f, ArtKit::withAlpha(colour, 0.35f), false);
    c.strokePolygon(points, 2.0f, ArtKit::withAlpha(Color::white(), 0.95f), false);
}

Picture skyLaser(const Mood& mood) {
    Picture p(256, 256);
    Canvas2D c(p);
    const Vector2 o(128, 128);
    const Color halo = ArtKit::hex(mood.halo);
    const Color ring = ArtKit::hex(mood.ring);
    // The scorched, glowing ground under the beam.
    c.fillCircle(o, mood.haloRadius, ArtKit::glow(o, mood.haloRadius, halo, 0.7f));
    // Rays of light thrown out across the ground.
    for (int k = 0; k < mood.rays; ++k) {
        // The hash shifts a ray by at most half its slot, so rays never swap places: with 8 rays a
        // slot is 45 degrees and the shift at most 22.5.
        const float a = (static_cast<float>(k) + 0.5f * ArtKit::hash(k, 3, 17)) * 2.0f * kPi /
                        static_cast<float>(mood.rays);
        const float reach = mood.haloRadius * (0.75f + 0.25f * ArtKit::hash(k, 4, 17));
        const Vector2 tip(o.x + reach * std::cos(a), o.y + reach * std::sin(a));
        // The two base points lie 12 pixels from the centre, about 80 degrees to each side of the
        // ray. The beam's core, painted later with radius 22, covers them.
        const Vector2 l(o.x + 12.0f * std::cos(a + 1.4f), o.y + 12.0f * std::sin(a + 1.4f));
        const Vector2 r(o.x + 12.0f * std::cos(a - 1.4f), o.y + 12.0f * std::sin(a - 1.4f));
        c.fillPolygon({l, tip, r}, Paint::radial(o, reach,
                                                 {{0.0f, ArtKit::withAlpha(ring, 0.7f)},
                                                  {1.0f, ArtKit::withAlpha(ring, 0.0f)}}));
    }
    // The shock ring where the beam meets the ground.
    c.strokeCircle(o, 52, 6, ArtKit::withAlpha(ring, 0.85f));
    // A second, wider and fainter stroke on the same radius gives the ring a soft edge.
    c.strokeCircle(o, 52, 14, ArtKit::withAlpha(ring, 0.2f));
    if (mood.arcs) {
        for (int k = 0; k < 5; ++k) {
            const float a = static_cast<float>(k) * 2.0f * kPi / 5.0f + 0.4f;
            const Vector2 from(o.x + 26.0f * std::cos(a), o.y + 26.0f * std::sin(a));
            // The bolts start at radius 26, under the beam's glow of 40, and end 84 to 112 pixels
            // out, inside the picture's half width of 128. Ending 0.35 radians further round gives
            // them a common twist.
            const float reach = 84.0f + 28.0f * ArtKit::hash(k, 5, 23);
            const Vector2 to(o.x + reach * std::cos(a + 0.35f), o.y + reach * std::sin(a + 0.35f));
            lightning(c, from, to, static_cast<std::uint32_t>(40 + k), ring);
        }
    }
    // The beam itself, seen end on: a white-hot core in its colour.
    const Color core = ArtKit::hex(mood.core);
    c.fillCircle(o, 40, ArtKit::glow(o, 40, core, 1.0f));
    c.fillCircle(o, 22,
                 Paint::radial(o, 22,
                               {{0.0f, Color::white()},
                                {0.6f, ArtKit::mix(core, Color::white(), 0.6f)},
                                {1.0f, ArtKit::withAlpha(core, 0.0f)}}));
    return p;
}

// A targeting ring: a thin circle, four corner brackets and ticks (white; drawn light).
Picture skyLaserReticle() {
    Picture p(256, 256);
    Canvas2D c(p);
    const Vector2 o(128, 128);
    const Color line = ArtKit::hex(0xFFFFFF, 0.75f);
    c.strokeCircle(o, 104, 2.5f, line);
    for (int k = 0; k < 24; ++k) {
        // Each of the 24 slots is 15 degrees wide and a dash fills its slot, 4 steps of pi / 48,
        // so skipping the odd ones leaves 12 dashes with gaps of equal length.
        if (k % 2 == 1) {
            continue;
        }
        const float a0 = static_cast<float>(k) * kPi / 12.0f;
        std::vector<Vector2> dash;
        for (int s = 0; s <= 4; ++s) {
            const float a = a0 + static_cast<float>(s) * kPi / 48.0f;
            dash.push_back({o.x + 86.0f * std::cos(a), o.y + 86.0f * std::sin(a)});
        }
        c.strokePolygon(dash, 2.0f, ArtKit::hex(0xFFFFFF, 0.5f), false);
    }
    for (int k = 0; k < 4; ++k) {
        // The brackets sit on the diagonals, each reaching 0.27 radians to both sides. The ticks,
        // a further 45 degrees on, fall on the axes and cross the circle of radius 104 from 96 to
        // 114.
        const float a = kPi * 0.25f + static_cast<float>(k) * kPi * 0.5f;
        std::vector<Vector2> bracket;
        for (int s = -3; s <= 3; ++s) {
            const float b = a + static_cast<float>(s) * 0.09f;
            bracket.push_back({o.x + 118.0f * std::cos(b), o.y + 118.0f * std::sin(b)});
        }
        c.strokePolygon(bracket, 5.0f, ArtKit::hex(0xFFFFFF, 0.9f), false);
        const float t = a + kPi * 0.25f;
        c.line({o.x + 96.0f * std::cos(t), o.y + 96.0f * std::sin(t)},
               {o.x + 114.0f * std::cos(t), o.y + 114.0f * std::sin(t)}, 3.0f, line);
    }
    return p;
}

// --- Bomber (448 x 352, nose up, the wing roots at the centre) ------------------------------------

constexpr float kBomberX = 224.0f;

// Only the right half is listed, from nose to tail. It starts and ends on x 224, the mirror axis,
// so that the halves meet without a gap; the wings and tailplane follow the same rule.
std::vector<Vector2> bomberFuselage() {
    return SurvivalBossPictures::mirrored(
        kBomberX,
        {{224, 10}, {236, 22}, {243, 52}, {246, 110}, {246, 280}, {240, 320}, {232, 344}, {224, 348}});
}

// Swept wings from the fuselage to the tips, and the tailplane.
std::vector<Vector2> bomberWings() {
    return SurvivalBossPictures::mirrored(
        kBomberX, {{224, 130}, {250, 128}, {436, 238}, {440, 256}, {426, 262}, {250, 214}, {224, 214}});
}

std::vector<Vector2> bomberTail() {
    return SurvivalBossPictures::mirrored(
        kBomberX, {{224, 282}, {244, 282}, {318, 320}, {316, 334}, {244, 322}, {224, 322}});
}

// The fuselage goes on last to cover the roots of the wings and the tailplane. bomber and
// bomberShadow both use this, so a changed outline changes the shadow too.
void bomberShape(Canvas2D& c, const Paint& wing, const Paint& body) {
    c.fillPolygon(bomberWings(), wing);
    c.fillPolygon(bomberTail(), wing);
    c.fillPolygon(bomberFuselage(), body);
}

// An engine pod under the wing: a nacelle with its intake ahead and a glowing exhaust behind.
void enginePod(Canvas2D& c, float x, float y) {
    c.fillRoundedRect(x - 10, y, 20, 62, 9,
                      ArtKit::barrel(x - 10, x + 10, ArtKit::hex(0x263238), ArtKit::hex(0x78909C)));
    // The intake lies near the nacelle's front end at y, the exhaust at its rear end at y + 62;
    // the glow is painted before its bright centre so as not to tint it.
    c.fillCircle({x, y + 5}, 6, ArtKit::hex(0x0D1114));
    c.fillCircle({x, y + 64}, 9, ArtKit::glow({x, y + 64}, 12, ArtKit::hex(0xFF9100), 0.9f));
    c.fillCircle({x, y + 62}, 4, ArtKit::hex(0xFFF3E0));
}

Picture bomber() {
    Picture p(448, 352);
    Canvas2D c(p);
    const Color skin = ArtKit::hex(0x4F5B66);
    const Color dark = ArtKit::hex(0x263039);
    ArtKit::groundShadow(c, 1.6f);
    // This pass lays down the shadow alone. If the skin were painted with the shadow on, the
    // fuselage would cast one onto the wings it is joined to.
    bomberShape(c, kClear, kClear);
    c.clearShadow();
    const Paint wing =
        Paint::linear({0, 130}, {0, 262}, {{0.0f, ArtKit::mix(skin, Color::white(), 0.25f)}, {1.0f, dark}});
    // 202 and 246 are the fuselage's widest x on either side of the axis; they must follow if the
    // outline gets wider.
    bomberShape(c, wing, ArtKit::barrel(202, 246, dark, ArtKit::mix(skin, Color::white(), 0.15f)));
    // Panel lines across the wings, flaps along their trailing edges.
    for (float side : {-1.0f, 1.0f}) {
        c.line({kBomberX + side * 30, 140}, {kBomberX + side * 196, 236}, 1.5f, ArtKit::hex(0x000000, 0.25f));
        c.line({kBomberX + side * 40, 206}, {kBomberX + side * 180, 246}, 3.0f, ArtKit::hex(0x1B2228, 0.7f));
        // Red and white chevrons at the tips.
        c.fillPolygon({{kBomberX + side * 196, 236},
                       {kBomberX + side * 212, 246},
                       {kBomberX + side * 204, 252},
                       {kBomberX + side * 188, 242}},
                      ArtKit::hex(0xD50000));
        // The white band shares the edge from 196 to 188 with the red one, so the two join without
        // a gap.
        c.fillPolygon({{kBomberX + side * 180, 226},
                       {kBomberX + side * 196, 236},
                       {kBomberX + side * 188, 242},
                       {kBomberX + side * 172, 232}},
                      ArtKit::hex(0xECEFF1));
    }
    for (float dx : {-150.0f, -84.0f, 84.0f, 150.0f}) {
        // The pods step back with the sweep of the wings: the inner pair at 150 + 84 * 0.5 = 192,
        // the outer at 150 + 150 * 0.5 = 225.
        const float y = 150.0f + std::abs(dx) * 0.5f;
        enginePod(c, kBomberX + dx, y);
    }
    // The cockpit and the black anti-glare panel ahead of it.
    c.fillPolygon(SurvivalBossPictures::mirrored(kBomberX, {{224, 14}, {234, 24}, {238, 42}, {224, 40}}),
                  ArtKit::hex(0x15191D));
    c.fillRoundedRect(
        210, 42, 28, 22, 9,
        Paint::linear({0, 42}, {0, 64}, {{0.0f, ArtKit::hex(0x9ED8F0)}, {1.0f, ArtKit::hex(0x1E3A4C)}}));
    c.line({215, 46}, {221, 58}, 2.5f, ArtKit::withAlpha(Color::white(), 0.6f));
    // The bomb bay doors along the spine, a hazard stripe at each end.
    c.fillRoundedRect(214, 150, 20, 84, 4, ArtKit::shade(dark, 0.8f));
    c.line({224, 152}, {224, 232}, 1.5f, ArtKit::hex(0x000000, 0.6f));
    for (float y : {146.0f, 236.0f}) {
        c.fillRoundedRect(212, y, 24, 4, 1, ArtKit::hex(0xFFC400));
    }
    // The tail fin, seen edge on.
    c.fillRoundedRect(220, 270, 8, 76, 3, ArtKit::barrel(220, 228, dark, skin));
    return p;
}

Picture bomberShadow() {
    Picture p(448, 352);
    Canvas2D c(p);
    // With no offset the blurred silhouette lies exactly where the bomber lies in its own picture,
    // which has the same size.
    c.setShadow(Vector2(0.0f, 0.0f), 6.0f, ArtKit::hex(0x000000, 0.3f));
    bomberShape(c, kClear, kClear);
    return p;
}

// --- Clouds (white tops lit from the top left, their shadow on the ground below and to the right;
// the renderer's colour sets how thick they look) ---------------------------------------------------

struct Puff {
    Vector2 at;
    float radius;
};

constexpr float kShadowDx = 14.0f;
constexpr float kShadowDy = 18.0f;

Picture cloud(int w, int h, const std::vector<Puff>& puffs) {
    Picture p(w, h);
    Canvas2D c(p);
    // All shadows are painted before the first white puff; in a single loop a puff's shadow would
    // fall on its neighbours' tops.
    for (const Puff& puff : puffs) {
        const Vector2 at(puff.at.x + kShadowDx, puff.at.y + kShadowDy);
        c.fillCircle(at, puff.radius,
                     Paint::radial(at, puff.radius,
                                   {{0.0f, ArtKit::hex(0x10202E, 0.2f)},
                                    {0.7f, ArtKit::hex(0x10202E, 0.14f)},
                                    {1.0f, ArtKit::hex(0x10202E, 0.0f)}}));
    }
    const Color shade = ArtKit::hex(0xB8C8DC);
    for (const Puff& puff : puffs) {
        // The gradient's centre moves about 0.46 radii to the upper left. The rim there is 0.54
        // radii away, at 0.54 / 1.3 = 0.41 of the gradient, still nearly white; the opposite rim
        // is 1.46 radii away, past the last stop, and has faded out.
        const Vector2 lit(puff.at.x - puff.radius * 0.3f, puff.at.y - puff.radius * 0.35f);
        c.fillCircle(puff.at, puff.radius,
                     Paint::radial(lit, puff.radius * 1.3f,
                                   {{0.0f, ArtKit::withAlpha(Color::white(), 0.95f)},
                                    {0.55f, ArtKit::withAlpha(ArtKit::hex(0xF2F6FA), 0.85f)},
                                    {0.85f, ArtKit::withAlpha(shade, 0.5f)},
                                    {1.0f, ArtKit::withAlpha(shade, 0.0f)}}));
    }
    return p;
}

Picture cloudRound() {
    std::vector<Puff> puffs;
    const Vector2 centres[] = {{72, 78},  {110, 56}, {150, 54}, {184, 74},
                               {126, 88}, {90, 98},  {162, 96}, {56, 92}};
    const float radii[] = {36, 38, 34, 32, 40, 28, 30, 24};
    // centres and radii are matched by index, so both arrays and the count of 8 must change
    // together.
    for (int k = 0; k < 8; ++k) {
        puffs.push_back({centres[k], radii[k]});
    }
    return cloud(256, 160, puffs);
}

Picture cloudWide() {
    std::vector<Puff> puffs;
    for (int k = 0; k < 11; ++k) {
        const float x = 36.0f + 28.8f * static_cast<float>(k);
        const float y = 70.0f + 16.0f * (ArtKit::hash(k, 1, 61) - 0.5f);
        // The hump is 0 at both ends and 1 at k = 5, so with a hash from 0 to 1 the radii grow
        // from 18 to 24 at the ends to 44 to 50 in the middle.
        const float hump = std::sin(kPi * static_cast<float>(k) / 10.0f);
        puffs.push_back({{x, y}, 18.0f + 26.0f * hump + 6.0f * ArtKit::hash(k, 2, 61)});
    }
    return cloud(384, 160, puffs);
}

Picture cloudPuff() {
    std::vector<Puff> puffs = {{{104, 104}, 52}};
    for (int k = 0; k < 9; ++k) {
        const float a = static_cast<float>(k) * 2.0f * kPi / 9.0f;
        // Nine puffs ring the big one. At most they reach 46 + 42 = 88 pixels from 104, and their
        // shadows down to 104 + 88 + 18 = 210, inside the 224 pixels.
        const float d = 36.0f + 10.0f * ArtKit::hash(k, 1, 71);
        puffs.push_back(
            {{104.0f + d * std::cos(a), 104.0f + d * std::sin(a)}, 30.0f + 12.0f * ArtKit::hash(k, 2, 71)});
    }
    return cloud(224, 224, puffs);
}

}  // namespace

void SkyPictures::registerAll() {
    using engine::Pictures;
    // The calm mood has fewer rays, a smaller halo and no lightning; the angry halo of 126 nearly
    // fills the picture.
    Pictures::registerGenerator(ArtNames::kSkyLaserCalm, [] {
        return skyLaser({0x00B8D4, 0x84FFFF, 0x18FFFF, 100.0f, 8, false});
    });
    Pictures::registerGenerator(ArtNames::kSkyLaserAngry, [] {
        return skyLaser({0xD500F9, 0xFF80AB, 0xFF1744, 126.0f, 12, true});
    });
    Pictures::registerGenerator(ArtNames::kSkyLaserReticle, skyLaserReticle);
    Pictures::registerGenerator(ArtNames::kBomber, bomber);
    Pictures::registerGenerator(ArtNames::kBomberShadow, bomberShadow);
    Pictures::registerGenerator(ArtNames::kCloud, cloudRound);
    Pictures::registerGenerator(ArtNames::kCloudWide, cloudWide);
    Pictures::registerGenerator(ArtNames::kCloudPuff, cloudPuff);
}
