/*
 * Draws the touch controls and hint graphics and registers the functions that make them with
 * engine::Pictures. The pictures are layered alike: a base shape casts the interface shadow, the
 * shadow is cleared, and shading, outlines and highlights follow without one. Some centres sit
 * slightly above the middle of the picture, which leaves room for the shadow below. Where two
 * controls differ only in direction, one function draws both from a parameter.
 */
#include "Assets/Art/ControlPictures.h"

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

// Angles here are in radians from +x. As y grows downward they turn clockwise, so kPi / 2 points
// down.
constexpr float kPi = std::numbers::pi_v<float>;

// The scale shrinks offset and blur together: 0.5 gives an offset of 2 and a blur of 3, with the
// same darkness. The shadow stays on the canvas until clearShadow is called.
void interfaceShadow(Canvas2D& c, float scale = 1.0f) {
    c.setShadow(Vector2(0.0f, 4.0f * scale), 6.0f * scale, Color(0.0f, 0.0f, 0.0f, 0.45f));
}

// A sports wheel: padded rim with grips, three spokes, a hub with a red badge, a marker at the top.
Picture steeringWheel() {
    Picture p(256, 256);
    Canvas2D c(p);
    const Vector2 o(128, 126);
    // The rim's shadow: a soft dark ring a little below it.
    const Vector2 below(o.x, o.y + 4);
    // The gradient is darkest at 0.84 of 124, about 104, which is the ring's own radius. It fades
    // to nothing at about 89 and at 124, so the ring has no visible edges.
    c.strokeCircle(below, 104, 38,
                   Paint::radial(below, 124,
                                 {{0.0f, ArtKit::hex(0x000000, 0.0f)},
                                  {0.72f, ArtKit::hex(0x000000, 0.0f)},
                                  {0.84f, ArtKit::hex(0x000000, 0.4f)},
                                  {1.0f, ArtKit::hex(0x000000, 0.0f)}}));
    c.strokeCircle(
        o, 104, 28,
        Paint::radial(
            {110, 100}, 150,
            {{0.0f, ArtKit::hex(0x5A5F6A)}, {0.6f, ArtKit::hex(0x2C2F36)}, {1.0f, ArtKit::hex(0x17181C)}}));
    c.strokeCircle(o, 112, 3, ArtKit::hex(0xFFFFFF, 0.16f));
    // Grips: small ridges on the rim's inner edge.
    for (int i = 0; i < 36; ++i) {
        // One ridge every 10 degrees, from radius 93 to 99.
        const float a = static_cast<float>(i) * 2.0f * kPi / 36.0f;
        c.line({o.x + 93 * std::cos(a), o.y + 93 * std::sin(a)},
               {o.x + 99 * std::cos(a), o.y + 99 * std::sin(a)}, 2.0f, ArtKit::hex(0x000000, 0.35f));
    }
    // Spokes: down and to both sides.
    interfaceShadow(c, 0.5f);
    const Color spoke = ArtKit::hex(0x9EA4AE);
    // The angles are 90, 198 and -18 degrees: one spoke straight down and two to the sides, whose
    // ends lie about 30 units above the hub's centre. At 96 units long they reach onto the rim and
    // leave no gap.
    for (float a : {kPi / 2.0f, kPi * 1.1f, -kPi * 0.1f}) {
        c.line(o, {o.x + 96 * std::cos(a), o.y + 96 * std::sin(a)}, 20, spoke);
    }
    // The hub is painted after the spokes to hide where they meet, and still with the shadow on.
    c.fillCircle(o, 38, ArtKit::hex(0x3A3E46));
    c.clearShadow();
    // The highlights need a second pass over the same angles, as they must come after clearShadow.
    // They start at 40, just outside the hub's radius of 38.
    for (float a : {kPi / 2.0f, kPi * 1.1f, -kPi * 0.1f}) {
        c.line({o.x + 40 * std::cos(a), o.y + 40 * std::sin(a)},
               {o.x + 94 * std::cos(a), o.y + 94 * std::sin(a)}, 5, ArtKit::hex(0xD5D9E0));
    }
    c.fillCircle(
        o, 36, Paint::radial({118, 114}, 50, {{0.0f, ArtKit::hex(0x6B717C)}, {1.0f, ArtKit::hex(0x24272D)}}));
    c.fillCircle(
        o, 17, Paint::radial({123, 120}, 24, {{0.0f, ArtKit::hex(0xFF8A80)}, {1.0f, ArtKit::hex(0xC62828)}}));
    c.fillPolygon(ArtKit::star(o, 10, 4.2f, 5), ArtKit::hex(0xFFFFFF, 0.9f));
    // Top marker.
    c.fillRoundedRect(
        120, 8, 16, 30, 4,
        Paint::linear({120, 8}, {120, 38}, {{0.0f, ArtKit::hex(0xFFB74D)}, {1.0f, ArtKit::hex(0xF57C00)}}));
    return p;
}

// A round glass button with a bold arrow pointing left (dir -1) or right (+1).
Picture arrowButton(float dir) {
    Picture p(128, 128);
    Canvas2D c(p);
    const Vector2 o(64, 62);
    interfaceShadow(c);
    // The disc's bottom is at 62 + 56 = 118; the shadow's offset of 4 and blur of 6 use up the
    // remaining 10 units of the picture.
    c.fillCircle(o, 56, ArtKit::hex(0x101820, 0.55f));
    c.clearShadow();
    c.fillCircle(o, 56,
                 Paint::linear({0, 6}, {0, 118},
                               {{0.0f, ArtKit::hex(0x4A5A70, 0.7f)}, {1.0f, ArtKit::hex(0x0E141C, 0.7f)}}));
    c.strokeCircle(o, 54, 4, ArtKit::hex(0xFFFFFF, 0.85f));
    const float cx = 64.0f;
    // Mirrors a horizontal distance about the centre. The tip X(30) lands at 94 for dir 1 and at
    // 34 for dir -1, so one list of points gives both arrows.
    auto X = [&](float dx) { return cx + dir * dx; };
    interfaceShadow(c, 0.6f);
    c.fillPolygon(
        {{X(30), 62}, {X(-4), 30}, {X(-4), 48}, {X(-28), 48}, {X(-28), 76}, {X(-4), 76}, {X(-4), 94}},
        Paint::linear({0, 30}, {0, 94}, {{0.0f, ArtKit::hex(0xFFFFFF)}, {1.0f, ArtKit::hex(0xD6E4F0)}}));
    c.clearShadow();
    // The gloss does not depend on dir, so both buttons appear lit from the same side.
    ArtKit::fillRotatedEllipse(c, {50, 28}, 26, 8, -0.2f, ArtKit::hex(0xFFFFFF, 0.18f));
    return p;
}

// The panel ends at y = 66, which leaves 6 units below it for the shadow: 2.4 of offset and 3.6 of
// blur.
Picture hintBubble() {
    Picture p(192, 72);
    Canvas2D c(p);
    interfaceShadow(c, 0.6f);
    c.fillRoundedRect(4, 4, 184, 62, 24, ArtKit::hex(0x0B1220, 0.72f));
    c.clearShadow();
    c.strokeRoundedRect(5, 5, 182, 60, 23, 2.5f, ArtKit::hex(0xFFFFFF, 0.7f));
    return p;
}

// A finger tapping: a white hand pointing up over two ripples.
Picture hintTap() {
    Picture p(72, 72);
    Canvas2D c(p);
    // The ripples come first so that the fingertip covers their middle.
    c.strokeCircle({30, 16}, 12, 2.5f, ArtKit::hex(0xFFFFFF, 0.55f));
    c.strokeCircle({30, 16}, 6, 2.5f, ArtKit::hex(0xFFFFFF, 0.85f));
    const Color skin = ArtKit::hex(0xFFFFFF);
    const Color outline = ArtKit::hex(0x1A2433);
    interfaceShadow(c, 0.4f);
    // Outline first, slightly larger.
    c.fillRoundedRect(22, 12, 16, 42, 8, outline);
    c.fillRoundedRect(24, 34, 36, 32, 12, outline);
    c.clearShadow();
    // The white shapes are inset by 3 units from the dark ones. Both outlines are laid down before
    // either white shape, so no dark line cuts between finger and palm.
    c.fillRoundedRect(25, 15, 10, 38, 5, skin);
    c.fillRoundedRect(27, 37, 30, 26, 10, skin);
    c.line({38, 40}, {38, 48}, 1.5f, ArtKit::hex(0x1A2433, 0.5f));
    c.line({47, 40}, {47, 48}, 1.5f, ArtKit::hex(0x1A2433, 0.5f));
    return p;
}

Picture joystickBase() {
    Picture p(192, 192);
    Canvas2D c(p);
    const Vector2 o(96, 96);
    c.fillCircle(o, 88, ArtKit::hex(0x0B1220, 0.45f));
    c.strokeCircle(o, 86, 5, ArtKit::hex(0xFFFFFF, 0.7f));
    c.strokeCircle(o, 60, 2, ArtKit::hex(0xFFFFFF, 0.25f));
    // The pointer mark on +x.
    c.fillPolygon({{186, 96}, {164, 80}, {164, 112}}, ArtKit::hex(0xFFB74D));
    // Dots mark down, left and up; the orange pointer takes the fourth direction.
    for (float a : {kPi / 2.0f, kPi, -kPi / 2.0f}) {
        const Vector2 q(o.x + 74 * std::cos(a), o.y + 74 * std::sin(a));
        c.fillCircle(q, 4, ArtKit::hex(0xFFFFFF, 0.5f));
    }
    return p;
}

Picture joystickKnob() {
    Picture p(96, 96);
    Canvas2D c(p);
    // The centre is 2 units above the middle: the knob ends at y = 86, and the shadow's 4 + 6
    // units just fit into the height of 96.
    const Vector2 o(48, 46);
    interfaceShadow(c);
    c.fillCircle(o, 40, ArtKit::hex(0xB0BEC5));
    c.clearShadow();
    c.fillCircle(
        o, 40,
        Paint::radial(
            {38, 34}, 56,
            {{0.0f, ArtKit::hex(0xFFFFFF)}, {0.6f, ArtKit::hex(0xCFD8DC)}, {1.0f, ArtKit::hex(0x78909C)}}));
    c.strokeCircle(o, 28, 2, ArtKit::hex(0x607D8B, 0.5f));
    c.fillCircle(o, 14,
                 Paint::radial({44, 42}, 20, {{0.0f, ArtKit::hex(0xFFB74D)}, {1.0f, ArtKit::hex(0xEF6C00)}}));
    return p;
}

}  // namespace

// Names that need a direction get a lambda that fixes it; the other functions already take no
// arguments and are passed as they are.
void ControlPictures::registerAll() {
    using engine::Pictures;
    Pictures::registerGenerator(ArtNames::kSteeringWheel, steeringWheel);
    Pictures::registerGenerator(ArtNames::kArrowLeft, [] { return arrowButton(-1.0f); });
    Pictures::registerGenerator(ArtNames::kArrowRight, [] { return arrowButton(1.0f); });
    Pictures::registerGenerator(ArtNames::kHintBubble, hintBubble);
    Pictures::registerGenerator(ArtNames::kHintTap, hintTap);
    Pictures::registerGenerator(ArtNames::kJoystickBase, joystickBase);
    Pictures::registerGenerator(ArtNames::kJoystickKnob, joystickKnob);
}
