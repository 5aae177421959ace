/*
 * Draws the display's icons and the off-screen markers, with each function painting a Picture of
 * its own and returning it. Most are layered: a silhouette casts the shadow, then a smaller
 * coloured shape without one goes on top and leaves a rim. marker combines outline and glyph,
 * which work in units of a 64 pixel square scaled by s. registerAll ties names to these functions,
 * through lambdas where arguments are needed.
 */
#include "Assets/Art/HudPictures.h"

#include <cstdint>

#include "Assets/Art/ArtKit.h"
#include "Assets/Art/ArtNames.h"
#include "Assets/Art/CarPictures.h"
#include "Assets/Art/ItemPictures.h"
#include "engine/picture/Canvas2D.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"

using engine::Canvas2D;
using engine::Color;
using engine::Paint;
using engine::Picture;
using engine::Vector2;

namespace {

// Leaves the shadow switched on: the caller clears it after the silhouette, or the shapes above
// would cast one too.
void iconShadow(Canvas2D& c) {
    c.setShadow(Vector2(0.0f, 2.5f), 3.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
}

// Both states share one centre, so swapping them causes no jump. The full heart shows the white
// shape of size 54 as a rim around the red one of 46; the empty one is a translucent 54 with a
// line at 50 and no shadow.
Picture heart(bool full) {
    Picture p(64, 64);
    Canvas2D c(p);
    const auto shape = ArtKit::heart({32, 33}, 54);
    if (full) {
        iconShadow(c);
        c.fillPolygon(shape, ArtKit::hex(0xFFFFFF));
        c.clearShadow();
        c.fillPolygon(
            ArtKit::heart({32, 33}, 46),
            Paint::linear({0, 10}, {0, 56}, {{0.0f, ArtKit::hex(0xFF6E6E)}, {1.0f, ArtKit::hex(0xC2185B)}}));
        ArtKit::fillRotatedEllipse(c, {21, 21}, 7, 4, -0.6f, ArtKit::hex(0xFFFFFF, 0.7f));
    } else {
        c.fillPolygon(shape, ArtKit::hex(0x263238, 0.5f));
        c.strokePolygon(ArtKit::heart({32, 33}, 50), 3, ArtKit::hex(0xB0BEC5, 0.9f));
    }
    return p;
}

// At scale 0.36 the car measures 34.56 x 57.6, and the offsets 15 and 3 come close to the even
// margins of 14.72 and 3.2.
Picture carLife() {
    Picture p(64, 64);
    Canvas2D c(p);
    // The default car, turned to fit: 96 x 160 scaled to 34 x 57.
    CarPictures::drawCar(c, {0xE53935, 0xFFFFFF, CarPictures::Trim::Plain}, 15, 3, 0.36f);
    return p;
}

Picture coinIcon() {
    Picture p(64, 64);
    Canvas2D c(p);
    // drawCoin scales its whole design from the radius, so this is the same coin at 27 / 38 = 0.71
    // of the size. Its centre lies 2 pixels above the picture's, which leaves more room below for
    // the shadow.
    ItemPictures::drawCoin(c, 32, 30, 27);
    return p;
}

Picture scoreStar() {
    Picture p(64, 64);
    Canvas2D c(p);
    iconShadow(c);
    c.fillPolygon(ArtKit::star({32, 33}, 30, 14, 5), ArtKit::hex(0xFFFFFF));
    c.clearShadow();
    c.fillPolygon(
        ArtKit::star({32, 33}, 25, 11, 5),
        Paint::linear({0, 8}, {0, 56}, {{0.0f, ArtKit::hex(0xFFF176)}, {1.0f, ArtKit::hex(0xFF8F00)}}));
    // Lightens the right half of the top point: from the gold star's tip at 33 - 25 = 8, to the
    // notch beside it, to the middle.
    c.fillPolygon({{32, 8}, {38, 25}, {32, 33}}, ArtKit::hex(0xFFFFFF, 0.35f));
    return p;
}

Picture panel() {
    Picture p(96, 96);
    Canvas2D c(p);
    c.setShadow(Vector2(0, 3), 4, Color(0.0f, 0.0f, 0.0f, 0.4f));
    // The body ends at y = 90 of 96, leaving room beneath for a shadow moved 3 down.
    c.fillRoundedRect(4, 4, 88, 86, 22, ArtKit::hex(0x0B1220, 0.72f));
    c.clearShadow();
    c.fillRoundedRect(6, 6, 84, 30, 20, ArtKit::hex(0xFFFFFF, 0.08f));
    c.strokeRoundedRect(5, 5, 86, 84, 21, 2, ArtKit::hex(0xFFFFFF, 0.35f));
    return p;
}

// What a marker stands for, drawn white in its middle, so that kinds differ by shape as well as colour.
enum class Glyph { Police, Missile, Point, Bonus, Boss };

// m is the glyph's middle and s the size of one unit; the shapes reach at most 11 units from m
// along either axis. There is no default case, so a new kind draws nothing until it gets one.
void glyph(Canvas2D& c, Glyph pGlyph, Vector2 m, float s, const Color& pInk) {
    const Paint ink = pInk;
    switch (pGlyph) {
        case Glyph::Police:
            // A siren: a dome on a bar.
            c.fillCircle({m.x, m.y + 1 * s}, 7 * s, ink);
            // The bar begins level with the disc's middle and is wider, so the part above it reads
            // as a dome.
            c.fillRoundedRect(m.x - 10 * s, m.y + 1 * s, 20 * s, 6 * s, 2 * s, ink);
            break;
        case Glyph::Missile:
            // A rocket, nose up, with its fins.
            c.fillPolygon({{m.x, m.y - 11 * s},
                           {m.x + 4 * s, m.y - 4 * s},
                           {m.x + 4 * s, m.y + 4 * s},
                           {m.x + 8 * s, m.y + 10 * s},
                           {m.x - 8 * s, m.y + 10 * s},
                           {m.x - 4 * s, m.y + 4 * s},
                           {m.x - 4 * s, m.y - 4 * s}},
                          ink);
            break;
        case Glyph::Point:
            c.fillPolygon(ArtKit::star(m, 10 * s, 4.2f * s, 5), ink);
            break;
        case Glyph::Bonus:
            // A shield.
            c.fillPolygon({{m.x - 8 * s, m.y - 8 * s},
                           {m.x, m.y - 11 * s},
                           {m.x + 8 * s, m.y - 8 * s},
                           {m.x + 7 * s, m.y + 2 * s},
                           {m.x, m.y + 10 * s},
                           {m.x - 7 * s, m.y + 2 * s}},
                          ink);
            break;
        case Glyph::Boss:
            // A skull: the head, its jaw, dark eyes.
            c.fillCircle({m.x, m.y - 2 * s}, 9 * s, ink);
            c.fillRoundedRect(m.x - 5 * s, m.y + 3 * s, 10 * s, 8 * s, 2 * s, ink);
            // The eyes have a fixed dark colour and need a light ink around them; the boss marker
            // passes white.
            c.fillCircle({m.x - 3.6f * s, m.y - 2 * s}, 2.6f * s, ArtKit::hex(0x212121));
            c.fillCircle({m.x + 3.6f * s, m.y - 2 * s}, 2.6f * s, ArtKit::hex(0x212121));
            break;
    }
}

// The outline of a marker, pointing to the picture's top: a wide arrow, one with a notched tail, a
// slim dart, or a round pin with a point.
enum class Outline { Arrow, Notched, Dart, Pin };

// grow pushes the points outwards, so a shape with 3 under one with 0 leaves an edge. m is already
// in pixels, while the other numbers are units times s. Notched with s = 1 and m = 32 has its tip
// at (32, 3) and right corner at (60, 56); grow 3 moves them to (32, 0) and (63, 57.8).
std::vector<Vector2> outline(Outline pOutline, float m, float s, float grow) {
    switch (pOutline) {
        case Outline::Notched:
            return {{m, (3 - grow) * s},
                    {(60 + grow) * s, (56 + grow * 0.6f) * s},
                    {m, (38 + grow * 0.3f) * s},
                    {(4 - grow) * s, (56 + grow * 0.6f) * s}};
        case Outline::Dart:
            return {{m, (2 - grow) * s},
                    {(53 + grow) * s, (60 + grow * 0.6f) * s},
                    {m, (49 + grow * 0.3f) * s},
                    {(11 - grow) * s, (60 + grow * 0.6f) * s}};
        case Outline::Pin: {
            // A disc about the middle, its top drawn out to a point.
            std::vector<Vector2> points = ArtKit::arc({m, 36 * s}, (20 + grow) * s, -0.25f, 3.39f, 24);
            // The arc runs from -0.25 to 3.39, about pi + 0.25, so its ends lie evenly on both
            // sides of the top. Added last, the tip closes the polygon between them.
            points.push_back({m, (4 - grow) * s});
            return points;
        }
        // Leaves the switch for the return below, which also serves a value without a case.
        case Outline::Arrow:
            break;
    }
    return {{m, (3 - grow) * s},
            {(60 + grow) * s, (54 + grow * 0.6f) * s},
            {m, (50 + grow * 0.3f) * s},
            {(4 - grow) * s, (54 + grow * 0.6f) * s}};
}

// A marker in the kind's colour and outline, the kind's glyph in its middle. What harms the car is
// edged in black with a white glyph, what helps it edged in white with a dark glyph.
Picture marker(int size, std::uint32_t colour, Outline pOutline, Glyph pGlyph, bool pIsHazard) {
    Picture p(size, size);
    Canvas2D c(p);
    // 1 for a 64 pixel marker and 1.25 for an 80 pixel one, whose right corner then falls at 60 *
    // 1.25 = 75.
    const float s = static_cast<float>(size) / 64.0f;
    const float m = static_cast<float>(size) / 2.0f;
    const Color fill = ArtKit::hex(colour);
    iconShadow(c);
    c.fillPolygon(outline(pOutline, m, s, 3.0f), pIsHazard ? ArtKit::hex(0x1A1A1A) : ArtKit::hex(0xFFFFFF));
    c.clearShadow();
    c.fillPolygon(outline(pOutline, m, s, 0.0f),
                  Paint::linear({0, 4 * s}, {0, 56 * s},
                                {{0.0f, ArtKit::mix(fill, Color::white(), 0.35f)},
                                 {1.0f, ArtKit::shade(fill, 0.75f)}}));
    // 36 is the centre of the pin's disc in outline. The dart is slimmer, so its glyph shrinks to
    // 0.8: the rocket's fins reach 6.4 units out instead of 8.
    const float glyphY = pOutline == Outline::Pin ? 36.0f : 33.0f;
    const float glyphScale = pOutline == Outline::Dart ? 0.8f : 1.0f;
    glyph(c, pGlyph, {m, glyphY * s}, s * glyphScale,
          pIsHazard ? ArtKit::hex(0xFFFFFF) : ArtKit::hex(0x1A1A1A));
    return p;
}

}  // namespace

void HudPictures::registerAll() {
    using engine::Pictures;
    Pictures::registerGenerator(ArtNames::kHudHeart, [] { return heart(true); });
    Pictures::registerGenerator(ArtNames::kHudHeartEmpty, [] { return heart(false); });
    Pictures::registerGenerator(ArtNames::kHudCarLife, carLife);
    Pictures::registerGenerator(ArtNames::kHudCoin, coinIcon);
    Pictures::registerGenerator(ArtNames::kHudScore, scoreStar);
    Pictures::registerGenerator(ArtNames::kHudPanel, panel);
    Pictures::registerGenerator(ArtNames::kButton,
                                [] { return ArtKit::glossyButton(0xFFB74D, 0xF57C00, 0xBF360C); });
    // The last argument picks edge and ink: true for police, missile and boss, false for point and
    // bonus.
    Pictures::registerGenerator(ArtNames::kMarkerPolice,
                                [] { return marker(64, 0x2962FF, Outline::Notched, Glyph::Police, true); });
    Pictures::registerGenerator(ArtNames::kMarkerMissile,
                                [] { return marker(64, 0xFF6D00, Outline::Dart, Glyph::Missile, true); });
    Pictures::registerGenerator(ArtNames::kMarkerPoint,
                                [] { return marker(64, 0xFFB300, Outline::Pin, Glyph::Point, false); });
    Pictures::registerGenerator(ArtNames::kMarkerBonus,
                                [] { return marker(64, 0x00B8D4, Outline::Arrow, Glyph::Bonus, false); });
    // Shares the notched outline with the police marker; size, colour and glyph tell them apart.
    Pictures::registerGenerator(ArtNames::kMarkerBoss,
                                [] { return marker(80, 0x8E24AA, Outline::Notched, Glyph::Boss, true); });
}
