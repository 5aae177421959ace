/*
 * Paints cars seen from above from a small style record, along with the effects shown around them.
 * All cars go through drawCar, which turns a position and a scale into a Grid and lets drawBody
 * paint on it; the coordinates in drawBody therefore stay in one design grid whatever the output
 * size. drawBody works from the ground up: shadow, tyres, shell, flat markings, glass and roof,
 * then parts that stand on the car. registerAll binds each style to a function without arguments,
 * while the effects are separate pictures with their own fixed sizes.
 */
#include "Assets/Art/CarPictures.h"

#include <cmath>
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

// Maps the 96 x 160 design grid into the canvas.
struct Grid {
    // x and y are where the grid's top left corner lands on the canvas, and s is the number of
    // canvas units per grid unit.
    float x;
    float y;
    float s;
    // With x = 0 and s = 1.5, the grid's x = 84 becomes 126.
    Vector2 p(float px, float py) const { return {x + px * s, y + py * s}; }
    // For lengths such as radii and line widths, which take the scale but must not take the
    // offset.
    float v(float d) const { return d * s; }
    std::vector<Vector2> poly(std::initializer_list<Vector2> points) const {
        std::vector<Vector2> out;
        for (const Vector2& q : points) {
            out.push_back(p(q.x, q.y));
        }
        return out;
    }
    void rect(Canvas2D& c, float px, float py, float w, float h, float r, const Paint& paint) const {
        // Only the rectangle is converted here, not the paint. A gradient has to come in canvas
        // units already, which is why callers build theirs from g.p().
        c.fillRoundedRect(x + px * s, y + py * s, w * s, h * s, r * s, paint);
    }
};

// Glass and tyres look the same on each car, so they are shared constants and not part of the
// style.
const Color kGlass = ArtKit::hex(0x1B2634);
const Color kGlassLight = ArtKit::hex(0x5B7A99);
const Color kTyre = ArtKit::hex(0x16181C);

// y0 and y1 are the window's top and bottom in grid units. The light part ends at 0.55 of the
// height: for the windscreen, from 46 to 68, the glass is fully dark from about 58 down.
Paint glassPaint(const Grid& g, float y0, float y1) {
    return Paint::linear(g.p(0, y0), g.p(0, y1), {{0.0f, kGlassLight}, {0.55f, kGlass}, {1.0f, kGlass}});
}

// The trim is looked at in two passes. Markings painted on the shell come before the glass and the
// roof, which hide their middle parts; raised parts come at the end, each with its own shadow. A
// new trim may need a case in either switch or in both.
void drawBody(Canvas2D& c, const Grid& g, const CarPictures::Style& style) {
    const Color body = ArtKit::hex(style.body);
    const Color accent = ArtKit::hex(style.accent);
    const bool police = style.trim == CarPictures::Trim::Police;

    // One shadow under body and tyres (the shape itself is drawn clear).
    ArtKit::groundShadow(c, g.s);
    // The rectangle reaches from x = 8 to 88, the outer edges of the tyres, so the car casts a
    // single shadow instead of one from each part falling on the next.
    g.rect(c, 8, 4, 80, 152, 24, Color(0.0f, 0.0f, 0.0f, 0.0f));
    c.clearShadow();
    // Tyres peek out at the sides.
    for (float ty : {26.0f, 108.0f}) {
        // The tyres cover x = 8 to 22 and 74 to 88. The shell, drawn after them from 12 to 84,
        // leaves 4 units showing on each side.
        g.rect(c, 8, ty, 14, 28, 5, kTyre);
        g.rect(c, 74, ty, 14, 28, 5, kTyre);
    }
    const Color edge = ArtKit::shade(body, 0.55f);
    // The barrel gradient gets the same left and right bounds as the rectangle, mapped to the
    // canvas, so its dark edges fall on the car's sides.
    g.rect(c, 12, 4, 72, 152, 24, ArtKit::barrel(g.p(12, 0).x, g.p(84, 0).x, edge, body));

    if (police) {
        // White doors and roof between the black bonnet and boot.
        g.rect(c, 13, 48, 70, 70, 8,
               ArtKit::barrel(g.p(13, 0).x, g.p(83, 0).x, ArtKit::hex(0xB8BEC8), ArtKit::hex(0xF4F6FA)));
    }

    // Flat paintwork only. Stripes may run the whole length here, as the windows and the roof are
    // painted over them later.
    switch (style.trim) {
        case CarPictures::Trim::Stripes:
            g.rect(c, 37, 5, 8, 150, 3, ArtKit::withAlpha(accent, 0.95f));
            g.rect(c, 51, 5, 8, 150, 3, ArtKit::withAlpha(accent, 0.95f));
            break;
        case CarPictures::Trim::BonnetStripes:
            // The two stripes, 34 to 45 and 51 to 62, lie evenly about the centre line x = 48.
            // They stop at y = 50 and resume at 120, so their ends are hidden under the
            // windscreen, which starts at 46, and the rear window, which ends at 122.
            g.rect(c, 34, 6, 11, 44, 4, ArtKit::withAlpha(accent, 0.92f));
            g.rect(c, 51, 6, 11, 44, 4, ArtKit::withAlpha(accent, 0.92f));
            g.rect(c, 34, 120, 11, 34, 4, ArtKit::withAlpha(accent, 0.92f));
            g.rect(c, 51, 120, 11, 34, 4, ArtKit::withAlpha(accent, 0.92f));
            break;
        case CarPictures::Trim::Viper:
            // Twin racing stripes nose to tail, with a thin light edge.
            for (float sx : {35.0f, 51.0f}) {
                g.rect(c, sx, 5, 10, 150, 3, ArtKit::withAlpha(accent, 0.95f));
                g.rect(c, sx + 1.0f, 5, 1.5f, 150, 0.75f, ArtKit::withAlpha(Color::white(), 0.35f));
            }
            // Bonnet vents.
            for (float vx : {19.0f, 65.0f}) {
                for (int i = 0; i < 3; ++i) {
                    // Three slots on each side, at y = 22, 27 and 32.
                    g.rect(c, vx, 22.0f + 5.0f * static_cast<float>(i), 12, 2.5f, 1.2f,
                           ArtKit::hex(0x050505, 0.85f));
                }
            }
            break;
        case CarPictures::Trim::Rally:
            // A white band over the bonnet and two spot lamps in front of the grille.
            g.rect(c, 14, 30, 68, 9, 2, ArtKit::withAlpha(accent, 0.9f));
            for (float lx : {36.0f, 60.0f}) {
                // Housing, lamp and glint are stacked discs; the glint sits 1.2 units up and to
                // the left of the lamp's centre.
                c.fillCircle(g.p(lx, 16), g.v(5.5f), ArtKit::hex(0x202020));
                c.fillCircle(g.p(lx, 16), g.v(4.0f), ArtKit::hex(0xFFF3B0));
                c.fillCircle(g.p(lx - 1.2f, 14.8f), g.v(1.4f), ArtKit::withAlpha(Color::white(), 0.9f));
            }
            break;
        case CarPictures::Trim::TaxiSign:
            // Chequered band along the doors.
            for (int i = 0; i < 6; ++i) {
                // Six squares of 9 units fill y = 58 to 112, dark first, with the same colour on
                // both sides. They keep to the shell's outer strips, clear of the side windows
                // that begin at x = 17 and end at 79.
                const Color sq = (i % 2 == 0) ? ArtKit::hex(0x202020) : ArtKit::hex(0xF5F5F5);
                g.rect(c, 12.5f, 58.0f + 9.0f * static_cast<float>(i), 4, 9, 0.5f, sq);
                g.rect(c, 79.5f, 58.0f + 9.0f * static_cast<float>(i), 4, 9, 0.5f, sq);
            }
            break;
        // Plain, Wing and Police have nothing to add at this stage; the police panel is already
        // painted above.
        default:
            break;
    }

    // Bonnet crease highlights.
    c.line(g.p(31, 20), g.p(34, 42), g.v(2.0f), ArtKit::withAlpha(Color::white(), 0.18f));
    // The left crease is light and this one dark, so the bonnet looks lit from the left.
    c.line(g.p(65, 20), g.p(62, 42), g.v(2.0f), ArtKit::withAlpha(Color::black(), 0.12f));

    // Headlights and tail lights.
    const Color lamp = ArtKit::hex(0xFFF6C8);
    // The lamps sit 23 units either side of x = 48 and tilt by opposite angles, as the mirrors do
    // further down.
    ArtKit::fillRotatedEllipse(c, g.p(25, 11), g.v(8), g.v(4), -0.35f, lamp);
    ArtKit::fillRotatedEllipse(c, g.p(71, 11), g.v(8), g.v(4), 0.35f, lamp);
    g.rect(c, 17, 149, 16, 5, 2, ArtKit::hex(0xD50000));
    g.rect(c, 63, 149, 16, 5, 2, ArtKit::hex(0xD50000));

    // Windscreen, roof, rear window.
    c.fillPolygon(g.poly({{26, 46}, {70, 46}, {77, 68}, {19, 68}}), glassPaint(g, 46, 68));
    // A little white lifts the roof off the body colour. The roof spans y = 66 to 106 and overlaps
    // the windscreen, which ends at 68, so no body colour shows between them.
    const Color roof = police ? ArtKit::hex(0xFFFFFF) : ArtKit::mix(body, Color::white(), 0.12f);
    g.rect(c, 20, 66, 56, 40, 9,
           ArtKit::barrel(g.p(20, 0).x, g.p(76, 0).x, ArtKit::shade(roof, 0.78f), roof));
    c.fillPolygon(g.poly({{20, 105}, {76, 105}, {70, 122}, {26, 122}}), glassPaint(g, 105, 122));
    // Side windows.
    c.fillPolygon(g.poly({{17, 70}, {20, 70}, {20, 104}, {17, 102}}), kGlass);
    c.fillPolygon(g.poly({{79, 70}, {76, 70}, {76, 104}, {79, 102}}), kGlass);
    // Windscreen glint.
    c.line(g.p(30, 50), g.p(40, 64), g.v(2.5f), ArtKit::withAlpha(Color::white(), 0.45f));
    // Mirrors.
    ArtKit::fillRotatedEllipse(c, g.p(12, 62), g.v(5), g.v(3), 0.4f, ArtKit::shade(body, 0.8f));
    ArtKit::fillRotatedEllipse(c, g.p(84, 62), g.v(5), g.v(3), -0.4f, ArtKit::shade(body, 0.8f));

    // Raised parts, drawn last so that they cover the roof and the glass. Each case that sets a
    // shadow clears it before its fine details; left on, it would also spread to whatever the
    // caller draws next on the same canvas.
    switch (style.trim) {
        case CarPictures::Trim::TaxiSign:
            ArtKit::groundShadow(c, g.s * 0.5f);
            g.rect(
                c, 34, 78, 28, 14, 4,
                ArtKit::vertical(g.p(0, 78).y, g.p(0, 92).y, ArtKit::hex(0xFFF59D), ArtKit::hex(0xF9A825)));
            c.clearShadow();
            g.rect(c, 38, 83, 20, 4, 2, ArtKit::hex(0x3E2723));
            break;
        case CarPictures::Trim::Rally: {
            // A roof rack with a spare wheel.
            ArtKit::groundShadow(c, g.s * 0.5f);
            // A clear rectangle again stands in for the whole rack, so the thin bars share one
            // shadow.
            g.rect(c, 24, 72, 48, 30, 3, ArtKit::withAlpha(ArtKit::hex(0x1A1A1A), 0.0f));
            c.clearShadow();
            for (float rx : {25.0f, 69.0f}) {
                // The side rails stand at x = 25 and 69, and the cross bars below run from 25 to
                // 71 to join them.
                g.rect(c, rx, 71, 2.5f, 32, 1, ArtKit::hex(0x2B2B2B));
            }
            for (float ry : {73.0f, 86.0f, 99.0f}) {
                g.rect(c, 25, ry, 46, 2.5f, 1, ArtKit::hex(0x2B2B2B));
            }
            c.fillCircle(g.p(48, 87), g.v(11), kTyre);
            c.fillCircle(g.p(48, 87), g.v(5.5f), ArtKit::hex(0x9EA4AC));
            c.fillCircle(g.p(48, 87), g.v(2), kTyre);
            break;
        }
        case CarPictures::Trim::Viper:
            // A low spoiler across the tail.
            ArtKit::groundShadow(c, g.s * 0.5f);
            g.rect(c, 14, 139, 68, 8, 3,
                   ArtKit::barrel(g.p(14, 0).x, g.p(82, 0).x, ArtKit::hex(0x0A0A0A), ArtKit::hex(0x2E2E34)));
            c.clearShadow();
            g.rect(c, 20, 141, 56, 2, 1, ArtKit::withAlpha(accent, 0.85f));
            break;
        case CarPictures::Trim::Wing:
            ArtKit::groundShadow(c, g.s * 0.6f);
            // The wing spans x = 6 to 90, 6 units beyond the shell on each side and still inside
            // the 96 unit grid.
            g.rect(c, 6, 136, 84, 12, 4,
                   ArtKit::barrel(g.p(6, 0).x, g.p(90, 0).x, ArtKit::hex(0x111111), ArtKit::hex(0x3A3A44)));
            c.clearShadow();
            g.rect(c, 10, 139, 76, 3, 1.5f, ArtKit::withAlpha(accent, 0.9f));
            break;
        case CarPictures::Trim::Police: {
            // Roof light bar: red on the left, blue on the right.
            ArtKit::groundShadow(c, g.s * 0.5f);
            g.rect(c, 22, 80, 52, 13, 5, ArtKit::hex(0x263238));
            c.clearShadow();
            // The lamps cover x = 24 to 47 and 49 to 72, leaving a gap of 2 units on the centre
            // line.
            g.rect(
                c, 24, 82, 23, 9, 3,
                ArtKit::vertical(g.p(0, 82).y, g.p(0, 91).y, ArtKit::hex(0xFF8A80), ArtKit::hex(0xD50000)));
            g.rect(
                c, 49, 82, 23, 9, 3,
                ArtKit::vertical(g.p(0, 82).y, g.p(0, 91).y, ArtKit::hex(0x82B1FF), ArtKit::hex(0x2962FF)));
            // Gold star on the bonnet.
            c.fillPolygon(ArtKit::star(g.p(48, 26), g.v(10), g.v(4.5f), 5), ArtKit::hex(0xFFC107));
            break;
        }
        // Plain, Stripes and BonnetStripes carry nothing on top.
        default:
            break;
    }
}

// The look drawn at `scale` times its 96 x 160 size.
Picture car(const CarPictures::Style& style, float scale = 1.0f) {
    // The size is rounded to whole pixels instead of cut off, so a product a hair below a whole
    // number does not lose a row. At a scale of 1.5 the picture is 144 x 240.
    Picture p(static_cast<int>(std::lround(96.0f * scale)), static_cast<int>(std::lround(160.0f * scale)));
    Canvas2D c(p);
    CarPictures::drawCar(c, style, 0.0f, 0.0f, scale);
    return p;
}

// The player's looks in the order of ArtNames::kCarLooks and kShowroomCars.
constexpr float kShowroomScale = 1.5f;
// Entry i is paired with the names at index i. If kCarLookCount grows without a new entry here,
// the rest silently take the defaults of Style, a plain red car; too many entries do not compile.
const CarPictures::Style kLooks[ArtNames::kCarLookCount] = {
    {0xE53935, 0xFFFFFF, CarPictures::Trim::Plain},    {0x1E88E5, 0xFFFFFF, CarPictures::Trim::Stripes},
    {0xFFC400, 0x212121, CarPictures::Trim::TaxiSign}, {0x2E7D32, 0x111111, CarPictures::Trim::BonnetStripes},
    {0x8E24AA, 0x00E5FF, CarPictures::Trim::Wing},     {0xFB8C00, 0xFFFFFF, CarPictures::Trim::Rally},
    {0x23252B, 0xE53935, CarPictures::Trim::Viper}};

// A bubble about the car: clear in the middle, bright at the rim, with a glint.
Picture shieldCircle() {
    Picture p(256, 256);
    Canvas2D c(p);
    const Vector2 o(128, 128);
    const Color cyan = ArtKit::hex(0x4DD0E1);
    // The opacity climbs from 0.04 in the centre to 0.7 at the rim, with the steep part beyond 0.7
    // of the radius, so the car inside stays visible.
    c.fillCircle(o, 120,
                 Paint::radial(o, 120,
                               {{0.0f, ArtKit::withAlpha(cyan, 0.04f)},
                                {0.7f, ArtKit::withAlpha(cyan, 0.14f)},
                                {0.93f, ArtKit::withAlpha(cyan, 0.45f)},
                                {1.0f, ArtKit::withAlpha(cyan, 0.7f)}}));
    c.strokeCircle(o, 119, 5, ArtKit::withAlpha(ArtKit::hex(0xE0F7FA), 0.95f));
    c.strokeCircle(o, 110, 2, ArtKit::withAlpha(ArtKit::hex(0x80DEEA), 0.5f));
    // Hexagon pattern hints on the rim.
    for (int i = 0; i < 12; ++i) {
        // 0.5236 is a twelfth of a turn in radians, so the hexagons close the circle evenly. With
        // a radius of 9 about a ring of 100 they reach 109 at most, just inside the thin circle at
        // 110.
        const float a = static_cast<float>(i) * 0.5236f;
        const Vector2 q(o.x + 100 * std::cos(a), o.y + 100 * std::sin(a));
        c.strokePolygon(ArtKit::regular(q, 9, 6, a), 1.5f, ArtKit::withAlpha(ArtKit::hex(0xB2EBF2), 0.35f));
    }
    ArtKit::fillRotatedEllipse(c, {84, 66}, 34, 12, -0.75f, ArtKit::withAlpha(Color::white(), 0.45f));
    ArtKit::fillRotatedEllipse(c, {182, 196}, 14, 5, -0.75f, ArtKit::withAlpha(Color::white(), 0.25f));
    return p;
}

// Two warm cones reaching ahead from the nose (the picture's bottom edge).
Picture headlights() {
    Picture p(160, 192);
    Canvas2D c(p);
    const Color warm = ArtKit::hex(0xFFF3C4);
    // The gradient runs upward: its first stop is at the nose, y = 192, and its last at y = 0. At
    // y = 8, where the inner corners of the beams end, only about 0.02 of opacity is left, so no
    // hard edge shows.
    const Paint fade = Paint::linear({0, 192}, {0, 0},
                                     {{0.0f, ArtKit::withAlpha(warm, 0.6f)},
                                      {0.5f, ArtKit::withAlpha(warm, 0.22f)},
                                      {1.0f, ArtKit::withAlpha(warm, 0.0f)}});
    // The beams mirror each other about x = 80 and overlap between 68 and 92 at the far end, where
    // their light adds up.
    c.fillPolygon({{50, 192}, {62, 192}, {92, 8}, {2, 20}}, fade);
    c.fillPolygon({{98, 192}, {110, 192}, {158, 20}, {68, 8}}, fade);
    c.fillCircle({56, 186}, 10, ArtKit::glow({56, 186}, 10, warm, 0.9f));
    c.fillCircle({104, 186}, 10, ArtKit::glow({104, 186}, 10, warm, 0.9f));
    return p;
}

// One soft dot. Its opacity reaches 0 exactly at the disc's edge, so dots laid over each other
// show no rims.
Picture tyreMark() {
    Picture p(32, 32);
    Canvas2D c(p);
    c.fillCircle({16, 16}, 15,
                 Paint::radial({16, 16}, 15,
                               {{0.0f, ArtKit::hex(0x101010, 0.4f)},
                                {0.45f, ArtKit::hex(0x101010, 0.32f)},
                                {1.0f, ArtKit::hex(0x101010, 0.0f)}}));
    return p;
}

// Builds the lamp from a wide glow in the given colour, a small core mixed strongly with white and
// a thin flare, so that one function serves both colours.
Picture policeLight(std::uint32_t rgb) {
    Picture p(128, 128);
    Canvas2D c(p);
    const Vector2 o(64, 64);
    const Color colour = ArtKit::hex(rgb);
    c.fillCircle(o, 63, ArtKit::glow(o, 63, colour, 0.85f));
    c.fillCircle(o, 14, ArtKit::glow(o, 14, ArtKit::mix(colour, Color::white(), 0.7f), 1.0f));
    // A short flare across.
    ArtKit::fillRotatedEllipse(c, o, 58, 4, 0.0f,
                               ArtKit::glow(o, 58, ArtKit::mix(colour, Color::white(), 0.5f), 0.7f));
    return p;
}

}  // namespace

// Paints straight onto the caller's canvas. A shadow set there beforehand does not survive the
// call, because drawBody sets and clears its own.
void CarPictures::drawCar(Canvas2D& canvas, const Style& style, float x, float y, float scale) {
    drawBody(canvas, Grid{x, y, scale}, style);
}

void CarPictures::registerAll() {
    using engine::Pictures;
    for (int i = 0; i < ArtNames::kCarLookCount; ++i) {
        // The lambdas below capture this copy by value, so they stay valid after the loop's
        // variable is gone.
        const Style style = kLooks[i];
        Pictures::registerGenerator(ArtNames::kCarLooks[i], [style] { return car(style); });
        Pictures::registerGenerator(ArtNames::kShowroomCars[i],
                                    [style] { return car(style, kShowroomScale); });
    }
    Pictures::registerGenerator(ArtNames::kPoliceBody, [] {
        return car({0x1C1F26, 0xFFFFFF, Trim::Police});
    });
    Pictures::registerGenerator(ArtNames::kShieldCircle, shieldCircle);
    Pictures::registerGenerator(ArtNames::kCarHeadlights, headlights);
    Pictures::registerGenerator(ArtNames::kTyreMark, tyreMark);
    // The generators take no arguments, so a lambda fixes the colour for each name.
    Pictures::registerGenerator(ArtNames::kPoliceLightRed, [] { return policeLight(0xFF1744); });
    Pictures::registerGenerator(ArtNames::kPoliceLightBlue, [] { return policeLight(0x2979FF); });
}
