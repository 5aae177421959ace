/*
 * Draws pickups, street objects in whole and broken forms, and a soft backing patch, with one
 * function for each finished Picture. Most follow one pattern: switch the ground shadow on, fill
 * the silhouette, clear the shadow, then lay gradients, details and highlights over it. Without
 * the clear, the details would cast shadows too. Shapes that are neither polygon nor ellipse go to
 * fillShape as signed distances, negative inside. drawCoin is public because the display's coin
 * icon uses the same design.
 */
#include "Assets/Art/ItemPictures.h"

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

// The radius 38 is the one drawCoin's numbers are laid out for, so its scale is 1 here.
Picture coin() {
    Picture p(96, 96);
    Canvas2D c(p);
    ItemPictures::drawCoin(c, 48, 46, 38);
    return p;
}

// A shield badge in a soft cyan glow.
Picture shieldBonus() {
    Picture p(112, 112);
    Canvas2D c(p);
    const Vector2 o(56, 56);
    // The glow goes down first, so the badge covers its middle. Its radius of 55 stays a pixel
    // inside the 112 pixel picture.
    c.fillCircle(o, 55, ArtKit::glow(o, 55, ArtKit::hex(0x40C4FF), 0.55f));
    const std::vector<Vector2> badge = {{56, 20}, {84, 30}, {82, 58}, {72, 78},
                                        {56, 92}, {40, 78}, {30, 58}, {28, 30}};
    ArtKit::groundShadow(c);
    c.fillPolygon(badge, ArtKit::hex(0xFFFFFF));
    c.clearShadow();
    // The corners lie 6 to 8 pixels inside those of the badge, which leaves the white as a rim.
    const std::vector<Vector2> inner = {{56, 27}, {78, 35}, {76, 57}, {68, 73},
                                        {56, 84}, {44, 73}, {36, 57}, {34, 35}};
    c.fillPolygon(inner, Paint::linear({34, 27}, {78, 84},
                                       {{0.0f, ArtKit::hex(0x4FC3F7)}, {1.0f, ArtKit::hex(0x0D47A1)}}));
    // Darkens the half to the right of x = 56, so the shield seems folded along its middle.
    c.fillPolygon({{56, 27}, {78, 35}, {76, 57}, {68, 73}, {56, 84}},
                  ArtKit::withAlpha(ArtKit::hex(0x002171), 0.35f));
    c.fillPolygon(ArtKit::star({56, 55}, 15, 6.5f, 5), ArtKit::hex(0xFFF176));
    ArtKit::fillRotatedEllipse(c, {45, 38}, 9, 3.5f, -0.5f, ArtKit::withAlpha(Color::white(), 0.55f));
    return p;
}

// A beach ball: six wedges, red, white, blue and yellow.
Picture ball() {
    Picture p(80, 80);
    Canvas2D c(p);
    const Vector2 o(40, 39);
    const float r = 31;
    ArtKit::groundShadow(c);
    // This disc casts the shadow and also supplies the three white wedges.
    c.fillCircle(o, r, ArtKit::hex(0xFFFFFF));
    c.clearShadow();
    const Color colours[] = {ArtKit::hex(0xE53935), ArtKit::hex(0xFFFFFF), ArtKit::hex(0x1E88E5),
                             ArtKit::hex(0xFFFFFF), ArtKit::hex(0xFDD835), ArtKit::hex(0xFFFFFF)};
    for (int i = 0; i < 6; ++i) {
        // Odd wedges are left unpainted and show the white disc. Their entries in colours keep the
        // index in step with the wedge number.
        if (i % 2 == 1) {
            continue;
        }
        // A wedge is pi / 3 wide, and 0.4 turns the whole pattern a little. The painted ones are
        // centred on 0.4, 2.49 and 4.59.
        const float mid = static_cast<float>(i) * kPi / 3.0f + 0.4f;
        c.fillShape(
            [=](float x, float y) {
                const float dx = x - o.x;
                const float dy = y - o.y;
                const float d = std::sqrt(dx * dx + dy * dy);
                float diff = std::atan2(dy, dx) - mid;
                // Wraps the difference into -pi..pi. atan2 stays within that range, but one wedge
                // is centred on 4.59: the same direction comes back from atan2 as -1.69, and the
                // difference of -6.28 has to count as 0.
                diff = std::remainder(diff, 2.0f * kPi);
                // The angle beyond the wedge's half width, times the distance from the centre, is
                // roughly a distance in pixels, the unit that d - r uses. At d = 20, 0.05 radians
                // past the edge is 1 pixel. The floor of 1 keeps the value from shrinking to
                // nothing at the centre.
                const float wedge = (std::abs(diff) - kPi / 6.0f) * std::max(d, 1.0f);
                // The larger of two signed distances describes their overlap: inside the ball and
                // inside the wedge.
                return std::max(d - r, wedge);
            },
            o - Vector2(r, r), o + Vector2(r, r), colours[i]);
    }
    // Shading: light top left, dark bottom right.
    c.fillCircle(o, r,
                 Paint::radial({30, 28}, 44,
                               {{0.0f, ArtKit::withAlpha(Color::white(), 0.25f)},
                                {0.5f, ArtKit::withAlpha(Color::white(), 0.0f)},
                                {1.0f, ArtKit::withAlpha(Color::black(), 0.35f)}}));
    // The cap hides the point where the wedges meet.
    c.fillCircle(o, 6, ArtKit::hex(0xFFFFFF));
    c.strokeCircle(o, 6, 1.5f, ArtKit::withAlpha(Color::black(), 0.25f));
    ArtKit::fillRotatedEllipse(c, {29, 26}, 8, 4, -0.7f, ArtKit::withAlpha(Color::white(), 0.7f));
    return p;
}

// A crescent: the disc of radius r at o less the disc of radius r2 at o2.
void crescent(Canvas2D& c, Vector2 o, float r, Vector2 o2, float r2, const Paint& paint) {
    // The bounds come from the first disc alone, as cutting a piece away cannot make the shape
    // larger.
    c.fillShape(
        [=](float x, float y) {
            const float d1 = Vector2::distance({x, y}, o) - r;
            const float d2 = Vector2::distance({x, y}, o2) - r2;
            // Negating d2 turns the second disc inside out, so the maximum keeps what lies in the
            // first and not in the second. With the banana's o = (52, 30), r = 40, o2 = (58, 18)
            // and r2 = 38, the point (30, 55) has d1 = -6.7 and -d2 = -8.4, so it is inside, at
            // -6.7.
            return std::max(d1, -d2);
        },
        o - Vector2(r, r), o + Vector2(r, r), paint);
}

Picture banana() {
    Picture p(96, 96);
    Canvas2D c(p);
    const Vector2 o(52, 30);
    const Vector2 cut(58, 18);
    ArtKit::groundShadow(c);
    // Drawn with radius 40 and then 38 against the same cut, so the darker colour remains as a rim
    // along the outer curve while the inner curves coincide.
    crescent(c, o, 40, cut, 38, ArtKit::hex(0xF9A825));
    c.clearShadow();
    crescent(
        c, o, 38, cut, 38,
        Paint::linear({20, 40}, {60, 70}, {{0.0f, ArtKit::hex(0xFFF176)}, {1.0f, ArtKit::hex(0xFBC02D)}}));
    // A ridge along the fruit.
    crescent(c, o, 33, {57, 22}, 34, ArtKit::withAlpha(ArtKit::hex(0xFFFDE7), 0.55f));
    // Brown stalk and tip.
    c.line({88, 34}, {93, 26}, 5, ArtKit::hex(0x6D4C41));
    c.fillCircle({13, 36}, 3.5f, ArtKit::hex(0x4E342E));
    // Ripe spots.
    c.fillCircle({40, 64}, 1.8f, ArtKit::withAlpha(ArtKit::hex(0x795548), 0.7f));
    c.fillCircle({60, 66}, 1.5f, ArtKit::withAlpha(ArtKit::hex(0x795548), 0.7f));
    c.fillCircle({28, 56}, 1.4f, ArtKit::withAlpha(ArtKit::hex(0x795548), 0.7f));
    return p;
}

// A squashed peel: three splayed strips, yellow outside, cream inside, brown tips.
Picture bananaPeel() {
    Picture p(96, 96);
    Canvas2D c(p);
    const Vector2 o(48, 52);
    // The three arrays are read by the same index, one entry to a strip.
    const float angles[] = {-2.5f, -0.55f, 1.45f};
    const float lengths[] = {36, 32, 38};
    const float widths[] = {10, 9, 11};
    ArtKit::groundShadow(c, 0.6f);
    // The undersides go down together while the shadow is on, and the tops follow in a second
    // loop. In a single loop a later strip's shadow would fall on an earlier strip's yellow.
    for (int i = 0; i < 3; ++i) {
        // An ellipse is placed by its middle, so that lies half a length out from o. For the strip
        // of length 36 this is 18, and a half length of 19.8 carries the underside to 37.8.
        const Vector2 mid(o.x + std::cos(angles[i]) * lengths[i] * 0.5f,
                          o.y + std::sin(angles[i]) * lengths[i] * 0.5f);
        ArtKit::fillRotatedEllipse(c, mid, lengths[i] * 0.55f, widths[i], angles[i], ArtKit::hex(0xF9A825));
    }
    c.clearShadow();
    for (int i = 0; i < 3; ++i) {
        // Turning the tops 0.12 radians away from the undersides lets the darker colour show along
        // one side.
        const float bend = angles[i] + 0.12f;
        const Vector2 mid(o.x + std::cos(bend) * lengths[i] * 0.5f, o.y + std::sin(bend) * lengths[i] * 0.5f);
        ArtKit::fillRotatedEllipse(
            c, mid, lengths[i] * 0.5f, widths[i] * 0.8f, bend,
            Paint::radial(o, lengths[i], {{0.0f, ArtKit::hex(0xFFF59D)}, {1.0f, ArtKit::hex(0xFFD54F)}}));
        const Vector2 inner(o.x + std::cos(bend) * lengths[i] * 0.42f,
                            o.y + std::sin(bend) * lengths[i] * 0.42f);
        ArtKit::fillRotatedEllipse(c, inner, lengths[i] * 0.3f, widths[i] * 0.35f, bend,
                                   ArtKit::hex(0xFFF8E1, 0.9f));
        // Goes back to the unturned angle, so the brown tip sits near the end of the underside:
        // 36.7 out for the strip of length 36.
        const Vector2 tip(o.x + std::cos(angles[i]) * lengths[i] * 1.02f,
                          o.y + std::sin(angles[i]) * lengths[i] * 1.02f);
        c.fillCircle(tip, 3.0f, ArtKit::hex(0x5D4037));
    }
    // Covers the middle, where the strips run into one another.
    c.fillCircle(o, 8, ArtKit::hex(0xC9A227));
    c.fillRoundedRect(o.x - 4, o.y - 4, 8, 8, 2.5f, ArtKit::hex(0x6D4C41));
    return p;
}

// Both box pictures derive their shades from this, so a change recolours the whole box and the
// crushed one together.
const Color kCardboard = ArtKit::hex(0xC68642);

Picture box() {
    Picture p(96, 96);
    Canvas2D c(p);
    ArtKit::groundShadow(c);
    // A darker sheet that casts the shadow; the flaps stop 2 pixels inside it, so it shows as an
    // edge around them.
    c.fillRoundedRect(12, 12, 70, 70, 5, ArtKit::shade(kCardboard, 0.8f));
    c.clearShadow();
    // Two flaps, a seam between them.
    c.fillRoundedRect(14, 14, 66, 32, 3,
                      ArtKit::vertical(14, 46, ArtKit::mix(kCardboard, Color::white(), 0.15f), kCardboard));
    // The flaps cover y 14..46 and 48..80, which leaves a gap for the seam at 47. This gradient
    // starts with the plain cardboard colour that the upper one ends on, so the shading carries on
    // across the seam.
    c.fillRoundedRect(14, 48, 66, 32, 3,
                      ArtKit::vertical(48, 80, kCardboard, ArtKit::shade(kCardboard, 0.85f)));
    c.line({14, 47}, {80, 47}, 1.5f, ArtKit::shade(kCardboard, 0.55f));
    // Tape across the seam and a printed "this side up" mark.
    c.fillRoundedRect(42, 13, 10, 68, 1, ArtKit::withAlpha(ArtKit::hex(0xE8D5A9), 0.95f));
    c.line({47, 13}, {47, 81}, 1.0f, ArtKit::withAlpha(Color::white(), 0.35f));
    c.fillPolygon({{24, 62}, {30, 54}, {36, 62}}, ArtKit::shade(kCardboard, 0.5f));
    c.line({30, 60}, {30, 72}, 3.0f, ArtKit::shade(kCardboard, 0.5f));
    c.fillPolygon({{60, 62}, {66, 54}, {72, 62}}, ArtKit::shade(kCardboard, 0.5f));
    c.line({66, 60}, {66, 72}, 3.0f, ArtKit::shade(kCardboard, 0.5f));
    c.strokeRoundedRect(12, 12, 70, 70, 5, 1.5f, ArtKit::shade(kCardboard, 0.55f));
    return p;
}

// The box trodden flat: a wider, skewed sheet with creases.
Picture boxCrushed() {
    Picture p(96, 96);
    Canvas2D c(p);
    // Serves for the shadowed fill and again for the outline at the end, so the two agree.
    const std::vector<Vector2> sheet = {{8, 26}, {50, 14}, {88, 24}, {84, 70}, {46, 84}, {10, 72}};
    ArtKit::groundShadow(c, 0.5f);
    c.fillPolygon(sheet, ArtKit::shade(kCardboard, 0.85f));
    c.clearShadow();
    // The upper left and lower right quarters are repainted, one lighter and one darker, while the
    // other two keep the base shade. Both repainted ones have a corner at (48, 50), near the point
    // where the two long creases cross.
    c.fillPolygon({{8, 26}, {50, 14}, {48, 50}, {10, 48}}, ArtKit::mix(kCardboard, Color::white(), 0.1f));
    c.fillPolygon({{48, 50}, {84, 46}, {84, 70}, {46, 84}}, ArtKit::shade(kCardboard, 0.75f));
    c.line({10, 48}, {84, 46}, 1.5f, ArtKit::shade(kCardboard, 0.5f));
    c.line({50, 14}, {46, 84}, 1.5f, ArtKit::shade(kCardboard, 0.5f));
    c.line({22, 30}, {40, 60}, 1.0f, ArtKit::withAlpha(ArtKit::shade(kCardboard, 0.4f), 0.6f));
    c.fillPolygon({{40, 18}, {52, 15}, {50, 80}, {42, 82}}, ArtKit::withAlpha(ArtKit::hex(0xE8D5A9), 0.85f));
    c.strokePolygon(sheet, 1.5f, ArtKit::shade(kCardboard, 0.5f));
    return p;
}

// The base colour for the standing and the fallen bin, so that they match.
const Color kCanGreen = ArtKit::hex(0x2E7D32);

// A round street bin seen from above: ribbed rim, domed lid with a handle.
Picture trashUpright() {
    Picture p(112, 112);
    Canvas2D c(p);
    const Vector2 o(56, 55);
    ArtKit::groundShadow(c);
    c.fillCircle(o, 42, ArtKit::shade(kCanGreen, 0.7f));
    c.clearShadow();
    c.fillCircle(o, 40,
                 Paint::radial({48, 46}, 48,
                               {{0.0f, ArtKit::mix(kCanGreen, Color::white(), 0.35f)},
                                {0.7f, kCanGreen},
                                {1.0f, ArtKit::shade(kCanGreen, 0.6f)}}));
    c.strokeCircle(o, 40, 3, ArtKit::shade(kCanGreen, 0.5f));
    c.strokeCircle(o, 31, 2, ArtKit::withAlpha(ArtKit::shade(kCanGreen, 0.5f), 0.7f));
    // Sixteen ribs, pi / 8 apart, run from radius 33 to 39, between the circles drawn at 31 and
    // 40.
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * kPi / 8.0f;
        c.line({o.x + 33 * std::cos(a), o.y + 33 * std::sin(a)},
               {o.x + 39 * std::cos(a), o.y + 39 * std::sin(a)}, 1.2f,
               ArtKit::withAlpha(Color::black(), 0.25f));
    }
    // A second shadow for the handle alone lifts it off the lid; it is cleared again before the
    // highlight.
    ArtKit::groundShadow(c, 0.4f);
    c.fillRoundedRect(44, 50, 24, 10, 5, ArtKit::hex(0x9E9E9E));
    c.clearShadow();
    c.fillRoundedRect(46, 51, 20, 4, 2, ArtKit::withAlpha(Color::white(), 0.6f));
    ArtKit::fillRotatedEllipse(c, {40, 36}, 12, 5, -0.7f, ArtKit::withAlpha(Color::white(), 0.35f));
    return p;
}

// The bin knocked over: lying on its side, the lid rolled off, rubbish spilt.
Picture trashSpilt() {
    Picture p(112, 112);
    Canvas2D c(p);
    // Rubbish first, under the can.
    const Color bits[] = {ArtKit::hex(0xECEFF1), ArtKit::hex(0x8D6E63), ArtKit::hex(0xFFCA28),
                          ArtKit::hex(0x90A4AE), ArtKit::hex(0xEF5350), ArtKit::hex(0x66BB6A)};
    // Stays on for the rubbish and the lid's disc, and is cleared before the lid's rim and handle.
    ArtKit::groundShadow(c, 0.35f);
    for (int i = 0; i < 14; ++i) {
        // hash gets the piece's number, a number for the property and a fixed 7, so place, turn
        // and size draw on separate values. Results of 0.5 for x and y would put a piece at (78,
        // 58).
        const float x = 58 + 40 * ArtKit::hash(i, 1, 7);
        const float y = 30 + 56 * ArtKit::hash(i, 2, 7);
        const float a = 6.28f * ArtKit::hash(i, 3, 7);
        // Pieces 0, 3, 6, 9 and 12 are angular scraps, the other nine ellipses.
        if (i % 3 == 0) {
            c.fillPolygon(ArtKit::regular({x, y}, 5 + 3 * ArtKit::hash(i, 4, 7), 3 + i % 3, a), bits[i % 6]);
        } else {
            ArtKit::fillRotatedEllipse(c, {x, y}, 6, 3.5f, a, bits[i % 6]);
        }
    }
    // The lid.
    c.fillCircle({94, 90}, 14, ArtKit::shade(kCanGreen, 0.9f));
    c.clearShadow();
    c.strokeCircle({94, 90}, 14, 2, ArtKit::shade(kCanGreen, 0.5f));
    c.fillRoundedRect(88, 87, 12, 5, 2.5f, ArtKit::hex(0x9E9E9E));
    // The can on its side, open end to the right.
    ArtKit::groundShadow(c);
    // Painted after the rubbish, so the body covers pieces that landed to the left of its open
    // end.
    c.fillRoundedRect(8, 36, 60, 40, 6,
                      ArtKit::vertical(36, 76, ArtKit::mix(kCanGreen, Color::white(), 0.3f),
                                       ArtKit::shade(kCanGreen, 0.6f)));
    c.clearShadow();
    for (float x : {20.0f, 34.0f, 48.0f}) {
        c.line({x, 38}, {x, 74}, 1.5f, ArtKit::withAlpha(Color::black(), 0.22f));
    }
    // The mouth is centred on the body's right edge, 8 + 60 = 68, and is as tall as the body, 2 *
    // 20 = 40. The smaller dark ellipse after it leaves a green rim.
    c.fillEllipse({68, 56}, 9, 20, ArtKit::shade(kCanGreen, 0.5f));
    c.fillEllipse({69, 56}, 6, 17, ArtKit::hex(0x1B1B1B));
    c.line({12, 44}, {60, 44}, 2.5f, ArtKit::withAlpha(Color::white(), 0.35f));
    return p;
}

// A round black bomb on a red warning ring, its fuse burning.
Picture roadBomb() {
    Picture p(96, 96);
    Canvas2D c(p);
    const Vector2 o(46, 52);
    // Glow and ring go down before the shadow is switched on, so they lie flat and the bomb's body
    // alone casts one.
    c.fillCircle(o, 40, ArtKit::glow(o, 40, ArtKit::hex(0xFF1744), 0.45f));
    c.strokeCircle(o, 36, 2.5f, ArtKit::withAlpha(ArtKit::hex(0xFF5252), 0.8f));
    ArtKit::groundShadow(c);
    c.fillCircle(o, 26, ArtKit::hex(0x212121));
    c.clearShadow();
    c.fillCircle(
        o, 26,
        Paint::radial(
            {38, 44}, 34,
            {{0.0f, ArtKit::hex(0x616161)}, {0.45f, ArtKit::hex(0x2B2B2B)}, {1.0f, ArtKit::hex(0x0A0A0A)}}));
    ArtKit::fillRotatedEllipse(c, {37, 41}, 8, 4, -0.7f, ArtKit::withAlpha(Color::white(), 0.45f));
    // Cap and fuse.
    ArtKit::fillRotatedEllipse(c, {63, 34}, 8, 6, -0.8f, ArtKit::hex(0x757575));
    c.line({66, 31}, {72, 22}, 3, ArtKit::hex(0xA1887F));
    // Begins where the first piece of the fuse ends, which gives the bend. Its far end at (80, 18)
    // disappears under the spark, centred on (81, 17).
    c.line({72, 22}, {80, 18}, 3, ArtKit::hex(0xA1887F));
    // The spark.
    c.fillCircle({81, 17}, 12, ArtKit::glow({81, 17}, 12, ArtKit::hex(0xFFAB00), 0.9f));
    c.fillPolygon(ArtKit::star({81, 17}, 9, 3, 6), ArtKit::hex(0xFFF59D));
    c.fillCircle({81, 17}, 2.5f, Color::white());
    return p;
}

Picture plusBack() {
    Picture p(128, 64);
    Canvas2D c(p);
    c.fillEllipse({64, 32}, 62, 30,
                  Paint::radial({64, 32}, 62,
                                {{0.0f, ArtKit::withAlpha(Color::black(), 0.45f)},
                                 {0.6f, ArtKit::withAlpha(Color::black(), 0.3f)},
                                 {1.0f, ArtKit::withAlpha(Color::black(), 0.0f)}}));
    return p;
}

}  // namespace

// Offsets, rings and line widths are laid out for a radius of 38 and multiplied by k, so the coin
// keeps its proportions at any size. For the display's radius of 27, k is 0.71 and the inner ring
// has a radius of 27 - 4.26 = 22.74. The shadow is cleared on the way, so one set by the caller
// does not outlast the call.
void ItemPictures::drawCoin(Canvas2D& c, float cx, float cy, float radius) {
    const float k = radius / 38.0f;
    const Vector2 o(cx, cy);
    ArtKit::groundShadow(c, k);
    c.fillCircle(o, radius, ArtKit::hex(0xB8860B));
    c.clearShadow();
    // Has the same radius as the disc beneath it: that one casts the shadow, this one brings the
    // gradient.
    c.fillCircle(
        o, radius,
        Paint::radial(
            {cx - 10 * k, cy - 12 * k}, radius * 1.5f,
            {{0.0f, ArtKit::hex(0xFFF59D)}, {0.45f, ArtKit::hex(0xFFC107)}, {1.0f, ArtKit::hex(0xC77800)}}));
    c.strokeCircle(o, radius - 6 * k, 2.5f * k, ArtKit::withAlpha(ArtKit::hex(0x9A5B00), 0.75f));
    c.strokeCircle(o, radius - 1 * k, 2.0f * k, ArtKit::withAlpha(ArtKit::hex(0xFFF8E1), 0.6f));
    // A dark star moved slightly right and down. The light star drawn next hides most of it, and
    // the sliver left over makes that star look raised.
    c.fillPolygon(ArtKit::star({cx + 1.2f * k, cy + 1.6f * k}, 17 * k, 7.5f * k, 5),
                  ArtKit::withAlpha(ArtKit::hex(0x9A5B00), 0.6f));
    c.fillPolygon(ArtKit::star(o, 17 * k, 7.5f * k, 5),
                  Paint::linear({cx, cy - 17 * k}, {cx, cy + 14 * k},
                                {{0.0f, ArtKit::hex(0xFFFDE7)}, {1.0f, ArtKit::hex(0xFFD54F)}}));
    ArtKit::fillRotatedEllipse(c, {cx - 15 * k, cy - 18 * k}, 9 * k, 4 * k, -0.7f,
                               ArtKit::withAlpha(Color::white(), 0.6f));
}

void ItemPictures::registerAll() {
    using engine::Pictures;
    // These generators take no arguments, so the functions are passed as they are, without the
    // lambdas that heart and marker need.
    Pictures::registerGenerator(ArtNames::kPoint, coin);
    Pictures::registerGenerator(ArtNames::kShieldBonus, shieldBonus);
    Pictures::registerGenerator(ArtNames::kBall, ball);
    Pictures::registerGenerator(ArtNames::kBanana, banana);
    Pictures::registerGenerator(ArtNames::kBananaPeel, bananaPeel);
    Pictures::registerGenerator(ArtNames::kBox, box);
    Pictures::registerGenerator(ArtNames::kBoxCrushed, boxCrushed);
    Pictures::registerGenerator(ArtNames::kTrash0, trashUpright);
    Pictures::registerGenerator(ArtNames::kTrash1, trashSpilt);
    Pictures::registerGenerator(ArtNames::kRoadBomb, roadBomb);
    Pictures::registerGenerator(ArtNames::kPlusPointsBack, plusBack);
}
