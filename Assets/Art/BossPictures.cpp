/*
 * Draws the art as vector shapes on small canvases and hands the drawing functions to
 * engine::Pictures under ArtNames keys. Each function makes a Picture of fixed size, wraps a
 * Canvas2D around it, paints from the back to the front and returns the picture, so a shape's
 * place in the code decides what it covers. A shadow set on the canvas goes with the shapes that
 * follow until clearShadow, which is why the large silhouettes come first and the details after
 * it. The functions share no state, so their order of registration does not matter.
 */
#include "Assets/Art/BossPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

constexpr float kPi = std::numbers::pi_v<float>;

// The boss missile: longer and darker than the field's, with hazard bands and a glowing seeker.
Picture bossMissile() {
    Picture p(48, 128);
    Canvas2D c(p);
    const Color fin = ArtKit::hex(0x7B1FA2);
    // The shadow stays on for the fins and the body only; the nose, the bands and the highlights
    // would otherwise cast shadows onto the missile itself.
    ArtKit::groundShadow(c, 0.6f);
    c.fillPolygon({{15, 86}, {3, 112}, {4, 120}, {17, 110}}, fin);
    c.fillPolygon({{33, 86}, {45, 112}, {44, 120}, {31, 110}}, fin);
    c.fillRoundedRect(14, 24, 20, 92, 5,
                      ArtKit::barrel(14, 34, ArtKit::hex(0x18141C), ArtKit::hex(0x6A5F78)));
    c.clearShadow();
    // Ogive nose with a red seeker.
    c.fillShape(
        [](float x, float y) {
            // t runs from 0 at y = 3 to 1 at y = 26, and the half width grows with its root: at y
            // = 8.75, t is 0.25 and half is 5. The clamp keeps the root's argument from going
            // negative above the tip and holds half at 10 below, which matches the body's 20
            // units.
            const float t = std::clamp((y - 3.0f) / 23.0f, 0.0f, 1.0f);
            const float half = 10.0f * std::sqrt(t);
            // The result is negative inside the nose and positive outside it. The second max cuts
            // the shape off above y = 3 and below y = 27, so it overlaps the body, which starts at
            // 24, without a gap.
            return std::max(std::abs(x - 24.0f) - half, std::max(3.0f - y, y - 27.0f));
        },
        {13, 2}, {35, 28}, ArtKit::barrel(14, 34, ArtKit::hex(0x212121), ArtKit::hex(0x616161)));
    c.fillCircle({24, 10}, 4.5f, ArtKit::glow({24, 10}, 4.5f, ArtKit::hex(0xFF1744), 1.0f));
    // Hazard bands.
    for (int i = 0; i < 4; ++i) {
        // The bands start at x = 14, 19, 24 and 29, and each leans 3 units to the right on its way
        // down from y = 36 to 44.
        const float x = 14.0f + 5.0f * static_cast<float>(i);
        c.fillPolygon({{x, 36}, {x + 3, 36}, {x + 6, 44}, {x + 3, 44}}, ArtKit::hex(0xFFC400));
    }
    // These two bars close the hazard field along its top and bottom edges.
    c.fillRoundedRect(14, 34, 20, 2, 0, ArtKit::hex(0xFFC400));
    c.fillRoundedRect(14, 44, 20, 2, 0, ArtKit::hex(0xFFC400));
    c.fillRoundedRect(21, 90, 6, 28, 2, ArtKit::shade(fin, 0.8f));
    c.fillRoundedRect(17, 116, 14, 8, 2, ArtKit::hex(0x263238));
    c.line({19, 50}, {19, 104}, 1.5f, ArtKit::withAlpha(Color::white(), 0.35f));
    return p;
}

// A glowing shell with a short tracer trail behind it (it flies toward the picture's top).
Picture bullet() {
    Picture p(48, 64);
    Canvas2D c(p);
    // The ellipse spans y = 18 to 62, the same range as the gradient, so the trail has faded to
    // nothing where its shape ends.
    c.fillEllipse({24, 40}, 9, 22,
                  Paint::linear({0, 18}, {0, 62},
                                {{0.0f, ArtKit::hex(0xFFAB00, 0.75f)}, {1.0f, ArtKit::hex(0xFF3D00, 0.0f)}}));
    c.fillCircle({24, 20}, 17, ArtKit::glow({24, 20}, 17, ArtKit::hex(0xFF9100), 0.8f));
    c.fillCircle({24, 20}, 9, ArtKit::hex(0xFFD180));
    c.fillCircle({24, 20}, 6,
                 Paint::radial({22, 18}, 7, {{0.0f, Color::white()}, {1.0f, ArtKit::hex(0xFFE57F)}}));
    return p;
}

// The flash of a shot, from the muzzle (the picture's bottom) outward: a white-hot core in a
// star of fire.
Picture muzzleFlash() {
    Picture p(80, 96);
    Canvas2D c(p);
    // The gradient is centred on the muzzle, not on the star. The top tip at y = 4 lies 80 units
    // away, 0.95 of the radius of 84, so it gets nearly the last, deepest orange.
    const Vector2 o(40, 84);
    c.fillCircle({40, 70}, 30, ArtKit::glow({40, 70}, 30, ArtKit::hex(0xFFC400), 0.9f));
    // Tips and notches alternate, and the right half mirrors the left about x = 40; move points in
    // pairs to keep the flash even.
    c.fillPolygon({{40, 4},
                   {50, 50},
                   {70, 36},
                   {54, 64},
                   {78, 72},
                   {52, 80},
                   {40, 94},
                   {28, 80},
                   {2, 72},
                   {26, 64},
                   {10, 36},
                   {30, 50}},
                  Paint::radial(o, 84,
                                {{0.0f, ArtKit::hex(0xFFFFFF)},
                                 {0.35f, ArtKit::hex(0xFFF176)},
                                 {0.75f, ArtKit::hex(0xFFA000)},
                                 {1.0f, ArtKit::hex(0xFF6D00)}}));
    c.fillEllipse({40, 64}, 11, 24, ArtKit::glow({40, 64}, 24, Color::white(), 1.0f));
    return p;
}

// A bomb seen from above as it falls: round body, cross of tail fins, a warning band. Drawn light
// so that the red tint of an armed bomb shows.
Picture fallBomb() {
    Picture p(128, 128);
    Canvas2D c(p);
    const Vector2 o(64, 64);
    ArtKit::groundShadow(c);
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * kPi / 2.0f;
        const Vector2 d(std::cos(a), std::sin(a));
        // d points along the fin and (-d.y, d.x) across it. For i = 0 the corners are (84, 70),
        // (122, 76), (122, 52) and (84, 58): a fin that widens outward, with its inner edge hidden
        // under the body.
        c.fillPolygon({{o.x + d.x * 20 - d.y * 6, o.y + d.y * 20 + d.x * 6},
                       {o.x + d.x * 58 - d.y * 12, o.y + d.y * 58 + d.x * 12},
                       {o.x + d.x * 58 + d.y * 12, o.y + d.y * 58 - d.x * 12},
                       {o.x + d.x * 20 + d.y * 6, o.y + d.y * 20 - d.x * 6}},
                      ArtKit::hex(0xB0B6BE));
    }
    // This disc casts the body's shadow over the fins; the shaded disc of radius 34 then leaves 2
    // units of it as a light rim.
    c.fillCircle(o, 36, ArtKit::hex(0xD5DAE0));
    c.clearShadow();
    c.fillCircle(
        o, 34,
        Paint::radial(
            {54, 52}, 44,
            {{0.0f, ArtKit::hex(0xFFFFFF)}, {0.6f, ArtKit::hex(0xC9CED6)}, {1.0f, ArtKit::hex(0x7D848E)}}));
    c.strokeCircle(o, 24, 7, ArtKit::hex(0x3A3F47));
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6.0f;
        // The outer end is turned 0.22 radians further than the inner one, which slants the twelve
        // ticks across the dark band.
        c.line({o.x + 21 * std::cos(a), o.y + 21 * std::sin(a)},
               {o.x + 27 * std::cos(a + 0.22f), o.y + 27 * std::sin(a + 0.22f)}, 3, ArtKit::hex(0xFFD54F));
    }
    c.fillCircle(o, 10, ArtKit::hex(0x4A4F57));
    c.fillCircle({60, 60}, 3.5f, ArtKit::hex(0xFFFFFF, 0.8f));
    return p;
}

// The frame of a boss's blood bar and its fill (the fill's pivot is its left edge).
Picture bloodFrame() {
    Picture p(176, 32);
    Canvas2D c(p);
    c.setShadow({0, 2}, 3, Color(0.0f, 0.0f, 0.0f, 0.5f));
    c.fillRoundedRect(2, 3, 172, 24, 9, ArtKit::hex(0x101114, 0.92f));
    c.clearShadow();
    c.strokeRoundedRect(2, 3, 172, 24, 9, 2.5f, ArtKit::hex(0xE0E0E0, 0.9f));
    return p;
}

Picture bloodFill() {
    // The fill is 16 units smaller than the frame both ways, which leaves a border of 8 when the
    // two are centred on each other at the same scale.
    Picture p(160, 16);
    Canvas2D c(p);
    c.fillRoundedRect(0, 0, 160, 16, 6,
                      ArtKit::vertical(0, 16, ArtKit::hex(0xFF6E6E), ArtKit::hex(0xB71C1C)));
    c.fillRoundedRect(4, 2, 152, 4, 2, ArtKit::hex(0xFFFFFF, 0.45f));
    for (int i = 1; i < 5; ++i) {
        // Ticks at 32, 64, 96 and 128 split the 160 units into five equal parts.
        const float x = 32.0f * static_cast<float>(i);
        c.line({x, 1}, {x, 15}, 1.5f, ArtKit::hex(0x000000, 0.35f));
    }
    return p;
}

}  // namespace

void BossPictures::registerAll() {
    engine::Pictures::registerGenerator(ArtNames::kBossMissile, bossMissile);
    engine::Pictures::registerGenerator(ArtNames::kBossBullet, bullet);
    engine::Pictures::registerGenerator(ArtNames::kMuzzleFlash, muzzleFlash);
    engine::Pictures::registerGenerator(ArtNames::kFallBomb, fallBomb);
    engine::Pictures::registerGenerator(ArtNames::kBloodFrame, bloodFrame);
    engine::Pictures::registerGenerator(ArtNames::kBloodFill, bloodFill);
}
