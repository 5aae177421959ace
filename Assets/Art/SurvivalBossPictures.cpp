/*
 * Draws the pictures of two bosses in code, a car with its dash ghost and a helicopter with its
 * rotor, shadow, rocket and searchlight. Each generator makes a Picture, paints on it through a
 * Canvas2D and returns it, and registerAll hands these functions to Pictures under their ArtNames.
 * Later fills cover earlier ones, so the order of calls inside a generator is its stack of layers,
 * from the ground shadow up. Canvas shadow is state that stays on until clearShadow, so it is
 * switched on only around the parts meant to cast one. Coordinates are picture pixels with y
 * growing downwards, and both vehicles point up.
 */
#include "Assets/Art/SurvivalBossPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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

constexpr float kPi = std::numbers::pi_v<float>;
// Fully transparent paint, for shapes that are filled for the sake of their shadow and not for
// colour.
const Color kClear(0.0f, 0.0f, 0.0f, 0.0f);
const Color kTyre = ArtKit::hex(0x141518);
const Color kChromeDark = ArtKit::hex(0x6B7280);
const Color kChromeLight = ArtKit::hex(0xF1F5F9);

// The arguments are the left and right edges of the part in picture coordinates, not a position
// and a width: the blower at x 46, 36 wide, takes chrome(46, 82).
Paint chrome(float x0, float x1) {
    return ArtKit::barrel(x0, x1, kChromeDark, kChromeLight);
}

// --- Boost car (128 x 288; the car from y 8 to 216, its centre at (64, 112)) ---------------------

constexpr float kCarTop = 8.0f;
// The picture goes on to y 288, and the space below the car is for the flames. The longest one
// starts at 214 and is 70 long, so it ends at 284; a longer frame needs a taller picture.
constexpr float kCarBottom = 216.0f;

// Each value picks a flame size in boostCar. The three Nitro values also count as dashing, which
// changes the lamps, the scoop and the tail light.
enum class Exhaust { Idle, Flicker, NitroLong, NitroLonger, NitroShort };

// Exhaust flames from the two pipes at the back, pointing down the picture.
void exhaustFlames(Canvas2D& c, float length, float width, bool nitro) {
    // The same x positions are used for the pipe tips in boostCar, so move both together. The root
    // lies 2 pixels inside the car's bottom edge, where the body painted later hides the flat
    // start of the flame.
    for (float x : {44.0f, 84.0f}) {
        const Vector2 root(x, kCarBottom - 2.0f);
        const float tipY = root.y + length;
        const Color outer = nitro ? ArtKit::hex(0xFF6D00) : ArtKit::hex(0xFF9100);
        const Color inner = nitro ? ArtKit::hex(0x80D8FF) : ArtKit::hex(0xFFE082);
        c.fillShape(
            [=](float px, float py) {
                // The function is negative inside the flame and positive outside; taking the
                // larger of the side and end distances intersects them. The half-width shrinks
                // with the square of t, so the flame stays fat and then closes quickly: with width
                // 13 it is 14 at the root, 10.75 halfway and 1 at the tip. The box passed below is
                // a pixel wider than that on each side.
                const float t = std::clamp((py - root.y) / length, 0.0f, 1.0f);
                const float half = width * (1.0f - t * t) + 1.0f;
                return std::max(std::abs(px - x) - half, std::max(root.y - py, py - tipY));
            },
            {x - width - 2, root.y}, {x + width + 2, tipY + 1},
            Paint::linear({0, root.y}, {0, tipY},
                          {{0.0f, ArtKit::withAlpha(nitro ? ArtKit::hex(0x40C4FF) : outer, 0.95f)},
                           {0.35f, ArtKit::withAlpha(outer, 0.9f)},
                           {0.75f, ArtKit::withAlpha(ArtKit::hex(0xDD2C00), 0.6f)},
                           {1.0f, ArtKit::withAlpha(ArtKit::hex(0xDD2C00), 0.0f)}}));
        // The hot core lies over the outer flame, 55 percent as long and tapering in a straight
        // line. For length 60 and width 13 it is 33 long, with a half-width from 7 down to 0.5.
        // The 0.55 appears in the shape, the box and the gradient, and these must agree.
        c.fillShape(
            [=](float px, float py) {
                const float core = length * 0.55f;
                const float t = std::clamp((py - root.y) / core, 0.0f, 1.0f);
                const float half = width * 0.5f * (1.0f - t) + 0.5f;
                return std::max(std::abs(px - x) - half, std::max(root.y - py, py - (root.y + core)));
            },
            {x - width, root.y}, {x + width, root.y + length * 0.55f + 1},
            Paint::linear({0, root.y}, {0, root.y + length * 0.55f},
                          {{0.0f, Color::white()}, {0.5f, inner}, {1.0f, ArtKit::withAlpha(inner, 0.0f)}}));
        c.fillCircle(root, width * 0.9f, ArtKit::glow(root, width * 1.6f, outer, 0.8f));
    }
}

// The lamps: narrow slanted eyes, blazing while the car dashes.
void boostLamps(Canvas2D& c, bool blazing) {
    const Color lamp = blazing ? Color::white() : ArtKit::hex(0xFFC400);
    for (float side : {-1.0f, 1.0f}) {
        const float x = 64.0f + side * 31.0f;
        // Multiplying the x offsets by side mirrors the lamp about x 64. The right one runs from
        // 82 to 107 and the left one from 46 to 21, with the outer end higher than the inner one.
        c.fillPolygon({{x - side * 13, 22}, {x + side * 11, 16}, {x + side * 12, 22}, {x - side * 11, 27}},
                      lamp);
        if (blazing) {
            c.fillCircle({x, 18}, 16, ArtKit::glow({x, 18}, 16, ArtKit::hex(0xFFF8E1), 0.8f));
        }
    }
}

// Flames painted along the bonnet, licking back from the ram.
void bonnetFlames(Canvas2D& c) {
    // The gradient is fixed to the picture, not to a tongue, so both sides change colour at the
    // same heights.
    const Paint fire = Paint::linear(
        {0, 26}, {0, 96},
        {{0.0f, ArtKit::hex(0xFFEA00)}, {0.45f, ArtKit::hex(0xFF6D00)}, {1.0f, ArtKit::hex(0xD50000)}});
    // Each side is one closed outline with three tips, at y 90, 84 and 70, and notches at 58 and
    // 52 between them. The inner edges at x 46 and 82 are exactly the sides of the blower drawn
    // later, so moving either one opens a gap or hides paint.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vector2> tongue;
        const float x0 = 64.0f + side * 18.0f;
        tongue.push_back({x0, 26});
        tongue.push_back({x0 + side * 26, 26});
        tongue.push_back({x0 + side * 28, 44});
        tongue.push_back({x0 + side * 22, 90});
        tongue.push_back({x0 + side * 17, 58});
        tongue.push_back({x0 + side * 12, 84});
        tongue.push_back({x0 + side * 8, 52});
        tongue.push_back({x0 + side * 3, 70});
        tongue.push_back({x0, 44});
        c.fillPolygon(tongue, fire);
    }
}

// Flames come first so that the car covers their roots, then the shadow, wheels, body and
// fittings. Idle and Flicker differ only in the flames, and so do the three nitro frames among
// themselves; the rest of the car keeps its place from frame to frame.
Picture boostCar(Exhaust exhaust) {
    Picture p(128, 288);
    Canvas2D c(p);
    const bool dashing =
        exhaust == Exhaust::NitroLong || exhaust == Exhaust::NitroLonger || exhaust == Exhaust::NitroShort;
    switch (exhaust) {
        case Exhaust::Idle:
            exhaustFlames(c, 14.0f, 4.0f, false);
            break;
        case Exhaust::Flicker:
            exhaustFlames(c, 22.0f, 5.0f, false);
            break;
        case Exhaust::NitroLong:
            exhaustFlames(c, 60.0f, 13.0f, true);
            break;
        case Exhaust::NitroLonger:
            exhaustFlames(c, 70.0f, 14.0f, true);
            break;
        case Exhaust::NitroShort:
            exhaustFlames(c, 50.0f, 12.0f, true);
            break;
    }
    // One shadow under body and wheels.
    ArtKit::groundShadow(c, 1.3f);
    c.fillRoundedRect(12, kCarTop + 4, 104, kCarBottom - kCarTop - 4, 26, kClear);
    c.clearShadow();
    // Fat rear tyres and narrower front ones, chrome rims showing.
    for (float side : {-1.0f, 1.0f}) {
        // The rectangles are placed by their left edge, so the two sides need separate numbers: 5
        // to 25 mirrors 103 to 123 about x 64. Body and arches are painted over the tyres, leaving
        // about 6 pixels of each rear tyre and 5 of each front one showing.
        const float rear = side < 0 ? 5.0f : 103.0f;
        c.fillRoundedRect(rear, 144, 20, 50, 6, kTyre);
        c.line({rear + 4, 150}, {rear + 4, 188}, 2, ArtKit::hex(0x2E3138));
        const float front = side < 0 ? 10.0f : 102.0f;
        c.fillRoundedRect(front, 32, 16, 38, 5, kTyre);
    }
    // The body: glossy black with a graphite sheen.
    const Paint body = ArtKit::barrel(15, 113, ArtKit::hex(0x0B0C0F), ArtKit::hex(0x383C47));
    c.fillRoundedRect(15, kCarTop + 8, 98, kCarBottom - kCarTop - 8, 24, body);
    // Wide rear arches.
    c.fillRoundedRect(11, 138, 106, 62, 18, body);
    bonnetFlames(c);
    // The spiked ram across the nose.
    c.fillRoundedRect(10, kCarTop + 2, 108, 12, 5, chrome(10, 118));
    // Six spikes from x 17 to 111, evenly spaced and symmetric about 64. Their bases at y 12 sink
    // into the ram, which starts at 10, and their points reach y 1, above kCarTop but still within
    // the picture.
    for (int i = 0; i < 6; ++i) {
        const float x = 17.0f + 18.8f * static_cast<float>(i);
        c.fillPolygon({{x - 6, kCarTop + 4}, {x, kCarTop - 7}, {x + 6, kCarTop + 4}}, chrome(x - 6, x + 6));
    }
    boostLamps(c, dashing);
    // The chrome blower through the bonnet, its scoop and belts.
    ArtKit::groundShadow(c, 0.6f);
    // The blower casts its own smaller shadow on the bonnet; the shadow is cleared again before
    // the scoop and belts, which lie flat on it.
    c.fillRoundedRect(46, 34, 36, 44, 6, chrome(46, 82));
    c.clearShadow();
    c.fillRoundedRect(50, 28, 28, 14, 4, ArtKit::hex(0x1A1C20));
    // Five belts, at y 48 to 72; the limit of 76 keeps them above the blower's lower edge at 78.
    for (float y = 48; y < 76; y += 6) {
        c.line({49, y}, {79, y}, 2, ArtKit::hex(0x4B5563, 0.8f));
    }
    c.fillRoundedRect(54, 30, 20, 5, 2, dashing ? ArtKit::hex(0xFF3D00) : ArtKit::hex(0x37474F));
    // Windscreen, roof with a red stripe, rear window.
    const Paint glass = Paint::linear(
        {0, 90}, {0, 110},
        {{0.0f, ArtKit::hex(0x607D8B)}, {0.6f, ArtKit::hex(0x1B2430)}, {1.0f, ArtKit::hex(0x141A22)}});
    c.fillPolygon({{34, 90}, {94, 90}, {100, 110}, {28, 110}}, glass);
    // The roof overlaps the windscreen by 2 pixels, and the rear window then overlaps the roof by
    // 1, so no body colour shows through at the joints.
    c.fillRoundedRect(29, 108, 70, 46, 10,
                      ArtKit::barrel(29, 99, ArtKit::hex(0x0E0F12), ArtKit::hex(0x2B2F38)));
    c.fillRoundedRect(56, 108, 16, 46, 3, ArtKit::hex(0xD50000));
    c.fillPolygon({{29, 153}, {99, 153}, {92, 168}, {36, 168}}, glass);
    c.line({38, 93}, {48, 106}, 2.5f, ArtKit::withAlpha(Color::white(), 0.4f));
    // Side pipes along the sills.
    for (float x : {17.0f, 111.0f}) {
        c.line({x, 84}, {x, 134}, 5, chrome(x - 3, x + 3));
    }
    // Tail: a red light bar and the two pipe tips.
    c.fillRoundedRect(26, kCarBottom - 10, 76, 5, 2, dashing ? ArtKit::hex(0xFF5252) : ArtKit::hex(0xB71C1C));
    for (float x : {44.0f, 84.0f}) {
        c.fillCircle({x, kCarBottom - 3}, 6, chrome(x - 6, x + 6));
        c.fillCircle({x, kCarBottom - 3}, 3.5f, ArtKit::hex(0x120A05));
    }
    return p;
}

// A red-orange blur the size and shape of the car, bright in its middle and soft at its edges, for
// the copies its dash leaves behind.
Picture boostCarGhost() {
    // Only 224 high, as there are no flames to hold. The car's centre (64, 112) is this picture's
    // middle, while the car picture has its middle at y 144, so the two line up by their top left
    // corners and not by their middles.
    Picture p(128, 224);
    Canvas2D c(p);
    const Vector2 o(64, 112);
    // Softness comes from stacking: four nested rectangles with insets 10, 19, 28 and 37 and alpha
    // rising from 0.16 to 0.28. The edge gets one thin layer and the middle gets all four.
    for (int k = 0; k < 4; ++k) {
        const float inset = 10.0f + 9.0f * static_cast<float>(k);
        c.fillRoundedRect(inset, inset * 1.2f, 128.0f - 2.0f * inset, 224.0f - 2.4f * inset,
                          34.0f - 5.0f * static_cast<float>(k),
                          ArtKit::hex(k < 2 ? 0xFF3D00 : 0xFFAB40, 0.16f + 0.04f * static_cast<float>(k)));
    }
    c.fillRoundedRect(
        50, 30, 28, 164, 14,
        Paint::radial(o, 96, {{0.0f, ArtKit::hex(0xFFE0B2, 0.5f)}, {1.0f, ArtKit::hex(0xFF6D00, 0.0f)}}));
    return p;
}

// --- Helicopter (256 x 256, the rotor hub at the centre, nose up) ---------------------------------

const Vector2 kHub(128.0f, 128.0f);

// The fuselage, wings and tail as one outline each, for the body and for the shadow.
std::vector<Vector2> fuselageOutline() {
    // The first and last points lie on the axis and are not doubled, so these 10 points give an
    // outline of 18.
    return SurvivalBossPictures::mirrored(128.0f, {{128, 22},
                                                   {138, 28},
                                                   {146, 48},
                                                   {150, 92},
                                                   {152, 140},
                                                   {146, 168},
                                                   {136, 178},
                                                   {134, 196},
                                                   {133, 236},
                                                   {128, 246}});
}

// Body and shadow both take their silhouette from here, so a change to the outline reaches both.
// The parts overlap, so a half-transparent paint would come out denser where they cross.
void helicopterShape(Canvas2D& c, const Paint& paint) {
    c.fillPolygon(fuselageOutline(), paint);
    // Stub wings and the tail's stabiliser.
    c.fillRoundedRect(66, 118, 124, 18, 5, paint);
    c.fillRoundedRect(100, 214, 56, 11, 4, paint);
}

// The rotor is not painted here: helicopterRotor makes pictures of the same size with the same
// centre, to lie over this one.
Picture helicopterBody() {
    Picture p(256, 256);
    Canvas2D c(p);
    const Color olive = ArtKit::hex(0x556B2F);
    const Color dark = ArtKit::hex(0x2F3A1C);
    ArtKit::groundShadow(c, 1.2f);
    // The shape is painted twice. This pass lays down the shadow beneath everything; the coloured
    // pass comes after the pods, so the wings cross over them and the pods stick out in front and
    // behind.
    helicopterShape(c, kClear);
    c.clearShadow();
    // Rocket pods and rails at the wing tips.
    for (float x : {72.0f, 184.0f}) {
        c.fillRoundedRect(x - 9, 102, 18, 50, 8,
                          ArtKit::barrel(x - 9, x + 9, ArtKit::hex(0x2B2B2B), ArtKit::hex(0x6D6D6D)));
        for (int k = 0; k < 3; ++k) {
            c.fillCircle({x - 4.5f + 4.5f * static_cast<float>(k), 105}, 2.2f, ArtKit::hex(0xFF6D00));
        }
    }
    helicopterShape(c, ArtKit::barrel(104, 152, dark, olive));
    // Wing root fairings and the engine intakes beside the rotor mast.
    for (float side : {-1.0f, 1.0f}) {
        // The 7 is half of the fairing's width, turning a centre 22 pixels from the axis into a
        // left edge: 99 on the left and 143 on the right.
        c.fillRoundedRect(128 + side * 22 - 7, 110, 14, 34, 6, ArtKit::shade(olive, 0.8f));
        c.fillCircle({128 + side * 22, 114}, 5, ArtKit::hex(0x15180E));
    }
    // Tandem canopies: the gunner ahead, the pilot behind.
    const Paint glass = Paint::linear(
        {0, 36}, {0, 104},
        {{0.0f, ArtKit::hex(0x9ED8F0)}, {0.35f, ArtKit::hex(0x3B6E8A)}, {1.0f, ArtKit::hex(0x14303F)}});
    // One gradient runs over both canopies, from y 36 to 104, so the front one gets the bright
    // part and the rear one the dark part.
    c.fillRoundedRect(116, 38, 24, 30, 11, glass);
    c.fillRoundedRect(114, 72, 28, 30, 11, glass);
    c.line({121, 44}, {126, 60}, 2.5f, ArtKit::withAlpha(Color::white(), 0.6f));
    c.line({120, 78}, {125, 94}, 2.5f, ArtKit::withAlpha(Color::white(), 0.5f));
    // Chin gun.
    c.fillCircle({128, 28}, 6, ArtKit::hex(0x1F1F1F));
    c.line({128, 26}, {128, 8}, 3.5f, ArtKit::hex(0x2A2A2A));
    // Panel lines, the hazard band on the tail boom and the tail rotor's blur.
    c.line({112, 150}, {144, 150}, 1.5f, ArtKit::withAlpha(Color::black(), 0.35f));
    c.line({110, 120}, {110, 160}, 1.5f, ArtKit::withAlpha(Color::black(), 0.25f));
    c.line({146, 120}, {146, 160}, 1.5f, ArtKit::withAlpha(Color::black(), 0.25f));
    // Slanted bars 4 pixels high at a spacing of 6, alternating yellow and black. They span x 123
    // to 133, which stays inside the tail boom at these heights; a wider band would stick out.
    for (int k = 0; k < 4; ++k) {
        const float y = 186.0f + 6.0f * static_cast<float>(k);
        c.fillPolygon({{123, y}, {133, y - 4}, {133, y}, {123, y + 4}},
                      k % 2 == 0 ? ArtKit::hex(0xFFC400) : ArtKit::hex(0x111111));
    }
    c.fillRoundedRect(138, 224, 6, 26, 3, ArtKit::hex(0x222222));
    // The blur is centred on the middle of the rotor bar above. Its opacity peaks at 85 percent of
    // the radius and then falls to zero, giving a faint ring with no hard rim.
    c.fillCircle({141, 237}, 13,
                 Paint::radial({141, 237}, 13,
                               {{0.0f, ArtKit::hex(0xCFD8DC, 0.1f)},
                                {0.85f, ArtKit::hex(0xCFD8DC, 0.4f)},
                                {1.0f, ArtKit::hex(0xCFD8DC, 0.0f)}}));
    // The rotor mast under the rotor.
    c.fillCircle(kHub, 9, ArtKit::hex(0x1E2412));
    return p;
}

// Four blades, turned by pTurn radians, each trailing its blur.
Picture helicopterRotor(float pTurn) {
    Picture p(256, 256);
    Canvas2D c(p);
    const Vector2 o(128, 128);
    c.fillCircle(o, 124,
                 Paint::radial(o, 124,
                               {{0.0f, ArtKit::hex(0x90A4AE, 0.05f)},
                                {0.9f, ArtKit::hex(0x90A4AE, 0.14f)},
                                {1.0f, ArtKit::hex(0x90A4AE, 0.0f)}}));
    // Blades sit a quarter turn apart, so the picture repeats whenever pTurn grows by kPi / 2.
    // registerAll relies on this for its frames.
    for (int k = 0; k < 4; ++k) {
        const float a = pTurn + static_cast<float>(k) * kPi * 0.5f;
        const Vector2 tip(o.x + 122.0f * std::cos(a), o.y + 122.0f * std::sin(a));
        // The blur sweeps behind the blade (the rotor turns clockwise on screen: toward larger a).
        std::vector<Vector2> wedge = {o};
        // Hub plus seven arc points make a fan reaching back 0.42 radians, about 24 degrees, from
        // the blade. Its radius of 120 stays just short of the blade's 122, and its paint fades to
        // nothing at the hub.
        for (int s = 0; s <= 6; ++s) {
            const float b = a - 0.42f * static_cast<float>(s) / 6.0f;
            wedge.push_back({o.x + 120.0f * std::cos(b), o.y + 120.0f * std::sin(b)});
        }
        c.fillPolygon(wedge, Paint::radial(o, 122,
                                           {{0.0f, ArtKit::hex(0x263238, 0.0f)},
                                            {0.5f, ArtKit::hex(0x263238, 0.16f)},
                                            {1.0f, ArtKit::hex(0x263238, 0.3f)}}));
        c.line(o, tip, 9, ArtKit::hex(0x1F2427, 0.95f));
        const Vector2 tipStripe(o.x + 112.0f * std::cos(a), o.y + 112.0f * std::sin(a));
        c.line(tipStripe, tip, 9, ArtKit::hex(0xFFC400));
    }
    // The hub cap goes on last to hide the point where the four blade lines cross.
    c.fillCircle(o, 13, ArtKit::barrel(115, 141, ArtKit::hex(0x263238), ArtKit::hex(0x78909C)));
    c.fillCircle(o, 4, ArtKit::hex(0x111111));
    return p;
}

// With no offset and a transparent fill, what remains is the blurred silhouette, centred like the
// body picture so that both line up. The faint disc added afterwards stands for the spinning
// rotor.
Picture helicopterShadow() {
    Picture p(256, 256);
    Canvas2D c(p);
    const Color shade = ArtKit::hex(0x000000, 0.42f);
    c.setShadow(Vector2(0.0f, 0.0f), 5.0f, shade);
    helicopterShape(c, kClear);
    c.clearShadow();
    c.fillCircle({128, 128}, 124,
                 Paint::radial({128, 128}, 124,
                               {{0.0f, ArtKit::hex(0x000000, 0.04f)},
                                {0.9f, ArtKit::hex(0x000000, 0.1f)},
                                {1.0f, ArtKit::hex(0x000000, 0.0f)}}));
    return p;
}

Picture helicopterRocket() {
    Picture p(32, 96);
    Canvas2D c(p);
    ArtKit::groundShadow(c, 0.4f);
    // Fins come before the tube so that it covers their roots. The right fin mirrors the left
    // about x 16, so change both together.
    c.fillPolygon({{11, 70}, {3, 88}, {4, 93}, {12, 84}}, ArtKit::hex(0x546E7A));
    c.fillPolygon({{21, 70}, {29, 88}, {28, 93}, {20, 84}}, ArtKit::hex(0x546E7A));
    c.fillRoundedRect(10, 14, 12, 76, 5,
                      ArtKit::barrel(10, 22, ArtKit::hex(0x9EA7AD), ArtKit::hex(0xFFFFFF)));
    c.clearShadow();
    c.fillShape(
        [](float x, float y) {
            // The half-width grows with the square root of t, which rounds the nose: 0 at y 2, 3
            // at y 6 and 6 at y 18, the tube's own half-width. It then runs straight to y 20,
            // covering the tube's rounded top, which starts at 14.
            const float t = std::clamp((y - 2.0f) / 16.0f, 0.0f, 1.0f);
            return std::max(std::abs(x - 16.0f) - 6.0f * std::sqrt(t), std::max(2.0f - y, y - 20.0f));
        },
        {9, 1}, {23, 21}, ArtKit::barrel(10, 22, ArtKit::hex(0xBF360C), ArtKit::hex(0xFF9E40)));
    c.fillRoundedRect(10, 40, 12, 4, 1, ArtKit::hex(0xFF6D00));
    c.fillRoundedRect(12, 88, 8, 6, 2, ArtKit::hex(0x37474F));
    return p;
}

// A pool of light thrown down from the helicopter.
Picture searchlight() {
    Picture p(256, 256);
    Canvas2D c(p);
    const Vector2 o(128, 128);
    const Color warm = ArtKit::hex(0xFFFDE7);
    // Opacity dips to 0.5 and rises to 0.66 at 88 percent of the radius before fading out, so the
    // pool has a bright ring near its edge.
    c.fillCircle(o, 126,
                 Paint::radial(o, 126,
                               {{0.0f, ArtKit::withAlpha(warm, 0.62f)},
                                {0.7f, ArtKit::withAlpha(warm, 0.5f)},
                                {0.88f, ArtKit::withAlpha(warm, 0.66f)},
                                {1.0f, ArtKit::withAlpha(warm, 0.0f)}}));
    c.fillCircle(o, 40, ArtKit::glow(o, 40, Color::white(), 0.25f));
    return p;
}

}  // namespace

// Copies the right half, then walks it backwards and reflects each x, so {138, 28} about 128
// becomes {118, 28}. Points on the axis are skipped, since they would appear twice; the comparison
// is exact, so give them precisely pCentreX. An empty list gives an empty outline.
std::vector<Vector2> SurvivalBossPictures::mirrored(float pCentreX, const std::vector<Vector2>& pRightHalf) {
    std::vector<Vector2> out = pRightHalf;
    for (auto it = pRightHalf.rbegin(); it != pRightHalf.rend(); ++it) {
        if (it->x != pCentreX) {
            out.push_back({2.0f * pCentreX - it->x, it->y});
        }
    }
    return out;
}

void SurvivalBossPictures::registerAll() {
    using engine::Pictures;
    // boostCar takes an argument, so each frame is wrapped in a lambda that fixes its Exhaust
    // value.
    Pictures::registerGenerator(ArtNames::kBoostCarNormal0, [] { return boostCar(Exhaust::Idle); });
    Pictures::registerGenerator(ArtNames::kBoostCarNormal1, [] { return boostCar(Exhaust::Flicker); });
    Pictures::registerGenerator(ArtNames::kBoostCarFast0, [] { return boostCar(Exhaust::NitroLong); });
    Pictures::registerGenerator(ArtNames::kBoostCarFast1, [] { return boostCar(Exhaust::NitroLonger); });
    Pictures::registerGenerator(ArtNames::kBoostCarFast2, [] { return boostCar(Exhaust::NitroShort); });
    Pictures::registerGenerator(ArtNames::kBoostCarGhost, boostCarGhost);
    Pictures::registerGenerator(ArtNames::kHelicopterBody, helicopterBody);
    // Steps of kPi / 8 divide the quarter turn after which four blades look the same: a fifth
    // frame would equal the first, so the sequence loops without a jump. k is captured by value,
    // so each generator keeps its own frame number after the loop has moved on.
    for (int k = 0; k < 4; ++k) {
        Pictures::registerGenerator(ArtNames::kHelicopterRotorFrames[k], [k] {
            return helicopterRotor(static_cast<float>(k) * kPi / 8.0f + 0.3f);
        });
    }
    Pictures::registerGenerator(ArtNames::kHelicopterShadow, helicopterShadow);
    Pictures::registerGenerator(ArtNames::kHelicopterRocket, helicopterRocket);
    Pictures::registerGenerator(ArtNames::kSearchlight, searchlight);
}
