/*
 * Draws the hulls and turrets of the tank bosses from shapes, with no image files, and registers
 * each drawing function under its art name. The hulls share one function, tankBody, which takes
 * its size, colours and surface pattern from a Hull, while the turrets have a function each and
 * share barrel and turretBody. Every picture is painted back to front, so the order of calls
 * decides what hides what. The front of a tank faces the top of its picture, where y is smallest.
 */
#include "Assets/Art/TankPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
constexpr float kDegToRad = kPi / 180.0f;

// The surface pattern of a hull. tankBody's switch has no default, so a value added here without a
// case there leaves the hull plain; Final is also tested a second time for the glow on the engine
// deck.
enum class Dress { Camo, Desert, Plated, Final };

// What sets one hull apart from another. registerAll fills it by position, so the order of the
// fields matters: swapping two colours would still compile.
struct Hull {
    int width;
    int height;
    std::uint32_t base;
    std::uint32_t dark;
    std::uint32_t accent;
    Dress dress;
};

const Color kTread = ArtKit::hex(0x1E1F22);
const Color kTreadLight = ArtKit::hex(0x4A4C52);

// One track seen from above: a dark belt with its links across and the wheels showing through.
void track(Canvas2D& c, float x, float y, float w, float h) {
    c.fillRoundedRect(x, y, w, h, w * 0.3f, ArtKit::barrel(x, x + w, kTread, kTreadLight));
    // The links sit 9 pixels apart and stop short of the rounded end. For a track with y = 6 and h
    // = 210 they run from 11 to 209, which makes 23.
    for (float ly = y + 5.0f; ly < y + h - 3.0f; ly += 9.0f) {
        c.line({x + 3.0f, ly}, {x + w - 3.0f, ly}, 2.5f, ArtKit::hex(0x0D0E10, 0.85f));
        c.line({x + 3.0f, ly + 2.5f}, {x + w - 3.0f, ly + 2.5f}, 1.0f, ArtKit::hex(0x8A8D94, 0.35f));
    }
    c.strokeRoundedRect(x, y, w, h, w * 0.3f, 1.5f, ArtKit::hex(0x000000, 0.6f));
}

// Blotches of a second and third colour, cut to the box (x0, y0, w, h).
void blotches(Canvas2D& c, float x0, float y0, float w, float h, const Color& a, const Color& b,
              std::uint32_t seed) {
    // The second argument of the hash tells position, radii and turn apart, so that one blotch
    // does not get the same number for all of them. The seed gives each dress its own layout.
    for (int i = 0; i < 14; ++i) {
        const Vector2 o(x0 + w * ArtKit::hash(i, 1, seed), y0 + h * ArtKit::hash(i, 2, seed));
        const float rx = w * (0.06f + 0.07f * ArtKit::hash(i, 3, seed));
        const float ry = rx * (0.6f + 0.5f * ArtKit::hash(i, 4, seed));
        const float turn = kPi * ArtKit::hash(i, 5, seed);
        const Color colour = i % 2 == 0 ? a : b;
        // The shape is a function that is negative inside and positive outside. The point is first
        // turned into the blotch's own axes, u and v, where the ellipse is upright.
        c.fillShape(
            [=](float px, float py) {
                const float dx = px - o.x;
                const float dy = py - o.y;
                const float u = dx * std::cos(turn) + dy * std::sin(turn);
                const float v = -dx * std::sin(turn) + dy * std::cos(turn);
                // The bracket is 0 on the ellipse's edge and -1 at its centre; the smaller radius
                // scales it to roughly pixels, which is close to a distance but not exact.
                const float blob =
                    (std::sqrt(u * u / (rx * rx) + v * v / (ry * ry)) - 1.0f) * std::min(rx, ry);
                const float box =
                    std::max(std::max(x0 - px, px - (x0 + w)), std::max(y0 - py, py - (y0 + h)));
                // The larger of the two values is negative only where both are, so a blotch
                // reaching past the box is cut off at its edge.
                return std::max(blob, box);
            },
            {o.x - rx - 1, o.y - rx - 1}, {o.x + rx + 1, o.y + rx + 1}, colour);
    }
}

Picture tankBody(const Hull& hull) {
    const float w = static_cast<float>(hull.width);
    const float h = static_cast<float>(hull.height);
    Picture p(hull.width, hull.height);
    Canvas2D c(p);
    const Color base = ArtKit::hex(hull.base);
    const Color dark = ArtKit::hex(hull.dark);
    const Color accent = ArtKit::hex(hull.accent);
    // The layout follows from the picture's size. At 192 x 224 a track is 38.4 wide, the left one
    // starts at 6 and the right one at 147.6, and both run from y = 6 to 216, leaving 8 pixels
    // free below.
    const float trackW = w * 0.2f;
    const float left = 6.0f;
    const float right = w - 6.0f - trackW;
    const float top = 6.0f;
    const float len = h - 14.0f;

    // One shadow under tracks and hull.
    ArtKit::groundShadow(c, 1.4f);
    c.fillRoundedRect(left, top, w - 12.0f, len, 14.0f, Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The shadow stays set on the canvas until it is cleared, so without this the tracks and every
    // detail after them would cast one too.
    c.clearShadow();
    track(c, left, top, trackW, len);
    track(c, right, top, trackW, len);

    // The hull between the tracks, its glacis sloping at the front.
    const float hx0 = left + trackW * 0.62f;
    // The factors 0.62 and 0.38 add up to 1, which keeps the hull symmetric: it covers the inner
    // 38% of either track. At a width of 192 it spans about 29.8 to 162.2.
    const float hx1 = right + trackW * 0.38f;
    const float hy0 = top + 10.0f;
    const float hy1 = top + len - 6.0f;
    const std::vector<Vector2> outline = {{hx0 + 10, hy0}, {hx1 - 10, hy0}, {hx1, hy0 + 18}, {hx1, hy1 - 8},
                                          {hx1 - 8, hy1},  {hx0 + 8, hy1},  {hx0, hy1 - 8},  {hx0, hy0 + 18}};
    c.fillPolygon(outline, ArtKit::barrel(hx0, hx1, dark, base));
    // Glacis plate, lit from the front.
    c.fillPolygon({{hx0 + 10, hy0}, {hx1 - 10, hy0}, {hx1 - 4, hy0 + 20}, {hx0 + 4, hy0 + 20}},
                  ArtKit::vertical(hy0, hy0 + 20, ArtKit::mix(base, Color::white(), 0.3f), base));
    // The dress goes on before the deck, lights and boxes, so these cover it where they meet. The
    // blotches' box ends at hy1 - 38, 4 pixels above the engine deck.
    switch (hull.dress) {
        case Dress::Camo:
            blotches(c, hx0 + 4, hy0 + 22, hx1 - hx0 - 8, hy1 - hy0 - 60, ArtKit::hex(0x3B4A22),
                     ArtKit::hex(0x8C8A4E), 31);
            break;
        case Dress::Desert:
            blotches(c, hx0 + 4, hy0 + 22, hx1 - hx0 - 8, hy1 - hy0 - 60, ArtKit::hex(0xA0703C),
                     ArtKit::hex(0xE8D3A0), 47);
            break;
        // Plates 28 high every 34 pixels leave gaps of 6. On the 240 high hull the rows start at
        // 42, 76, 110, 144 and 178; the last reaches 206 and the deck, starting at 192, is painted
        // over most of its lower part.
        case Dress::Plated:
            // Riveted armour plates in rows.
            for (float py = hy0 + 26; py < hy1 - 30; py += 34) {
                c.strokeRoundedRect(hx0 + 6, py, hx1 - hx0 - 12, 28, 4, 2, ArtKit::hex(0x000000, 0.35f));
                for (float rx = hx0 + 11; rx < hx1 - 8; rx += 14) {
                    c.fillCircle({rx, py + 4}, 1.6f, ArtKit::hex(0xCFD8DC, 0.7f));
                }
            }
            break;
        case Dress::Final:
            // Black armour with glowing red seams and spikes on the track guards.
            c.line({hx0 + 8, hy0 + 30}, {hx1 - 8, hy0 + 30}, 3, ArtKit::hex(0xFF1744, 0.85f));
            c.line({hx0 + 8, hy1 - 40}, {hx1 - 8, hy1 - 40}, 3, ArtKit::hex(0xFF1744, 0.85f));
            // With a height of 272 this gives nine pairs of spikes, at 20 to 228. Their tips lie
            // at x = 1 and w - 1, so a longer spike would be cut by the picture's edge.
            for (float sy = top + 14; sy < top + len - 10; sy += 26) {
                c.fillPolygon({{left + 2, sy}, {left - 5, sy + 7}, {left + 2, sy + 14}},
                              ArtKit::hex(0xB0BEC5));
                c.fillPolygon({{w - left - 2, sy}, {w - left + 5, sy + 7}, {w - left - 2, sy + 14}},
                              ArtKit::hex(0xB0BEC5));
            }
            break;
    }
    // Headlights at the front, the engine deck and its grille at the back, tool boxes at the sides.
    c.fillCircle({hx0 + 14, hy0 + 6}, 4, ArtKit::glow({hx0 + 14, hy0 + 6}, 4, ArtKit::hex(0xFFF59D), 1.0f));
    c.fillCircle({hx1 - 14, hy0 + 6}, 4, ArtKit::glow({hx1 - 14, hy0 + 6}, 4, ArtKit::hex(0xFFF59D), 1.0f));
    const float deckY = hy1 - 34;
    c.fillRoundedRect(hx0 + 10, deckY, hx1 - hx0 - 20, 26, 4, ArtKit::shade(dark, 0.8f));
    for (float gx = hx0 + 15; gx < hx1 - 14; gx += 6) {
        c.line({gx, deckY + 4}, {gx, deckY + 22}, 2, ArtKit::hex(0x000000, 0.5f));
    }
    // Painted over the grille so that the bars seem to glow in the middle; deckY + 13 is the
    // centre line of both the strip and the deck.
    if (hull.dress == Dress::Final) {
        c.fillRoundedRect(
            hx0 + 12, deckY + 8, hx1 - hx0 - 24, 10, 3,
            ArtKit::glow({w * 0.5f, deckY + 13}, (hx1 - hx0) * 0.5f, ArtKit::hex(0xFF3D00), 0.9f));
    }
    c.fillRoundedRect(hx0 + 4, hy0 + 30, 10, 34, 2, ArtKit::shade(base, 0.7f));
    c.fillRoundedRect(hx1 - 14, hy0 + 30, 10, 34, 2, ArtKit::shade(base, 0.7f));
    // Exhausts.
    c.fillCircle({hx0 + 16, hy1 - 3}, 4, ArtKit::hex(0x212121));
    c.fillCircle({hx1 - 16, hy1 - 3}, 4, ArtKit::hex(0x212121));
    // A stripe of the tank's colour across the glacis tells the tanks apart.
    c.fillRoundedRect(w * 0.5f - 18, hy0 + 8, 36, 6, 2, accent);
    // The outline comes last so that neither the dress nor the fittings break the hull's edge.
    c.strokePolygon(outline, 2, ArtKit::hex(0x000000, 0.45f));
    return p;
}

// A barrel from (x, y) of length l along angle (radians from straight up, toward the right),
// ending in a muzzle brake.
void barrel(Canvas2D& c, Vector2 from, float length, float width, float angle, const Color& colour) {
    // y grows downward, hence the minus: angle 0 gives (0, -1). From (112, 112) with length 102
    // the tip is at (112, 10).
    const Vector2 dir(std::sin(angle), -std::cos(angle));
    const Vector2 tip(from.x + dir.x * length, from.y + dir.y * length);
    ArtKit::groundShadow(c, 0.5f);
    c.line(from, tip, width, ArtKit::shade(colour, 0.75f));
    c.clearShadow();
    // A narrower, lighter line on top of the dark one makes the gun look round. It is drawn after
    // the shadow is cleared, so only the dark line casts one.
    c.line(from, tip, width * 0.55f, ArtKit::mix(colour, Color::white(), 0.18f));
    const Vector2 brake(tip.x - dir.x * 5.0f, tip.y - dir.y * 5.0f);
    c.line(brake, tip, width * 1.45f, ArtKit::hex(0x202124));
    c.fillCircle(tip, width * 0.35f, ArtKit::hex(0x050505));
}

// The picture is a square and turretBody centres itself at size / 2. The turret functions place
// guns and fittings by fixed coordinates around that centre, so a new size means moving those
// numbers as well.
struct Turret {
    int size;
    std::uint32_t base;
    std::uint32_t dark;
    std::uint32_t accent;
};

// The turret body about the picture's centre, rounded at the back and flat at the front.
void turretBody(Canvas2D& c, const Turret& t, float radius, bool angular) {
    const float s = static_cast<float>(t.size);
    const Vector2 o(s * 0.5f, s * 0.5f);
    const Color base = ArtKit::hex(t.base);
    const Color dark = ArtKit::hex(t.dark);
    ArtKit::groundShadow(c, 0.8f);
    // A dark shape with a lit one 4 pixels smaller on top leaves a dark rim. Both hexagons need
    // the same starting angle, or the rim would be uneven.
    if (angular) {
        c.fillPolygon(ArtKit::regular(o, radius, 6, kPi / 6.0f), dark);
    } else {
        c.fillCircle(o, radius, dark);
    }
    c.clearShadow();
    const Paint lit =
        Paint::radial({o.x - radius * 0.3f, o.y - radius * 0.35f}, radius * 1.5f,
                      {{0.0f, ArtKit::mix(base, Color::white(), 0.3f)}, {0.6f, base}, {1.0f, dark}});
    if (angular) {
        c.fillPolygon(ArtKit::regular(o, radius - 4.0f, 6, kPi / 6.0f), lit);
    } else {
        c.fillCircle(o, radius - 4.0f, lit);
    }
    // Commander's hatch and a periscope.
    c.fillCircle({o.x + radius * 0.35f, o.y + radius * 0.25f}, radius * 0.24f, ArtKit::shade(base, 0.7f));
    c.strokeCircle({o.x + radius * 0.35f, o.y + radius * 0.25f}, radius * 0.24f, 1.5f,
                   ArtKit::hex(0x000000, 0.4f));
    c.fillRoundedRect(o.x - radius * 0.5f, o.y + radius * 0.1f, radius * 0.3f, radius * 0.18f, 2,
                      ArtKit::hex(0x263238));
    // A light in the tank's colour.
    c.fillCircle(
        {o.x - radius * 0.35f, o.y + radius * 0.55f}, 4.5f,
        ArtKit::glow({o.x - radius * 0.35f, o.y + radius * 0.55f}, 4.5f, ArtKit::hex(t.accent), 1.0f));
}

// Stage 2: one long gun.
Picture tankTurret() {
    const Turret t{224, 0x6B7B3A, 0x3B4520, 0xFFD600};
    Picture p(t.size, t.size);
    Canvas2D c(p);
    // The gun starts at the turret's centre and is drawn first, so the body of radius 50 hides its
    // rear half. The mantlet, from y = 58 to 76, then covers the joint at y = 62.
    barrel(c, {112, 112}, 102, 17, 0.0f, ArtKit::hex(0x55602F));
    turretBody(c, t, 50, false);
    // The gun's mantlet at the turret's front.
    c.fillRoundedRect(98, 58, 28, 18, 5,
                      ArtKit::barrel(98, 126, ArtKit::hex(0x2E3618), ArtKit::hex(0x6B7B3A)));
    return p;
}

// Stage 4: a box launcher of six rockets.
Picture rocketTurret() {
    const Turret t{176, 0xC9A36A, 0x7A5A30, 0xFF6D00};
    Picture p(t.size, t.size);
    Canvas2D c(p);
    // Here the body comes first, because the launcher lies on top of the turret instead of
    // sticking out from under it.
    turretBody(c, t, 50, false);
    ArtKit::groundShadow(c, 0.7f);
    c.fillRoundedRect(58, 18, 60, 78, 6,
                      ArtKit::barrel(58, 118, ArtKit::hex(0x6D5130), ArtKit::hex(0xD8B77E)));
    c.clearShadow();
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The tubes stand at x = 70, 88 and 106, centred on the turret's 88, and at y = 32 and
            // 54. At 15 pixels across they leave 3 between columns.
            const Vector2 m(70.0f + 18.0f * static_cast<float>(col), 32.0f + 22.0f * static_cast<float>(row));
            c.fillCircle(m, 7.5f, ArtKit::hex(0x1A1A1A));
            c.fillCircle(m, 4.5f, ArtKit::hex(0xE53935));
            c.fillCircle({m.x - 1.5f, m.y - 1.5f}, 1.5f, ArtKit::hex(0xFFFFFF, 0.7f));
        }
    }
    c.strokeRoundedRect(58, 18, 60, 78, 6, 2, ArtKit::hex(0x000000, 0.4f));
    // Slanted warning stripes along the rear edge of the box. The last starts at 104 and ends at
    // 114, inside the box's right side at 118.
    for (int i = 0; i < 5; ++i) {
        const float x = 60.0f + 11.0f * static_cast<float>(i);
        c.fillPolygon({{x, 84}, {x + 5, 84}, {x + 10, 94}, {x + 5, 94}}, ArtKit::hex(0x111111, 0.8f));
    }
    return p;
}

// Stage 6: three guns fanned at 0, +17 and -17 degrees.
Picture tripleTurret() {
    const Turret t{240, 0x546E7A, 0x263238, 0x00E5FF};
    Picture p(t.size, t.size);
    Canvas2D c(p);
    const Color gun = ArtKit::hex(0x455A64);
    barrel(c, {136, 118}, 96, 14, 17.0f * kDegToRad, gun);
    barrel(c, {104, 118}, 96, 14, -17.0f * kDegToRad, gun);
    // The middle gun follows the outer two so that it lies over them where they crowd together;
    // the body then hides all three roots.
    barrel(c, {120, 116}, 104, 15, 0.0f, gun);
    turretBody(c, t, 56, true);
    c.fillRoundedRect(88, 64, 64, 16, 4,
                      ArtKit::barrel(88, 152, ArtKit::hex(0x1C262B), ArtKit::hex(0x607D8B)));
    return p;
}

// Stage 8: a heavy black turret, three fanned guns ahead and a missile rail behind.
Picture finalTurret() {
    const Turret t{272, 0x2A2A30, 0x0E0E12, 0xFF1744};
    Picture p(t.size, t.size);
    Canvas2D c(p);
    const Color gun = ArtKit::hex(0x37373F);
    barrel(c, {154, 136}, 110, 16, 17.0f * kDegToRad, gun);
    barrel(c, {118, 136}, 110, 16, -17.0f * kDegToRad, gun);
    barrel(c, {136, 132}, 120, 18, 0.0f, gun);
    // The missile rail reaching back.
    ArtKit::groundShadow(c, 0.6f);
    // The rail runs down to y = 254 while the body, painted afterwards, reaches 202 at most, so at
    // least 52 pixels of it show behind the turret.
    c.fillRoundedRect(122, 150, 28, 104, 5,
                      ArtKit::barrel(122, 150, ArtKit::hex(0x111114), ArtKit::hex(0x4A4A55)));
    c.clearShadow();
    c.fillRoundedRect(128, 176, 16, 70, 4, ArtKit::hex(0x7B1FA2));
    c.fillCircle({136, 250}, 6, ArtKit::hex(0x050505));
    turretBody(c, t, 66, true);
    // Red seams and a glowing eye slit.
    c.strokePolygon(ArtKit::regular({136, 136}, 50, 6, kPi / 6.0f), 2.5f, ArtKit::hex(0xFF1744, 0.8f));
    c.fillRoundedRect(112, 90, 48, 9, 4, ArtKit::glow({136, 94}, 28, ArtKit::hex(0xFF5252), 1.0f));
    return p;
}

}  // namespace

void TankPictures::registerAll() {
    using engine::Pictures;
    // Only the functions are handed over here. A hull and its turret carry the same accent colour,
    // such as 0xFFD600 for the first tank, so change the two together.
    Pictures::registerGenerator(ArtNames::kTankBody, [] {
        return tankBody({192, 224, 0x7C8C45, 0x3F4A22, 0xFFD600, Dress::Camo});
    });
    Pictures::registerGenerator(ArtNames::kTankTurret, tankTurret);
    Pictures::registerGenerator(ArtNames::kRocketTankBody, [] {
        return tankBody({192, 224, 0xD2B07A, 0x7A5A30, 0xFF6D00, Dress::Desert});
    });
    Pictures::registerGenerator(ArtNames::kRocketTankTurret, rocketTurret);
    Pictures::registerGenerator(ArtNames::kTank3Body, [] {
        return tankBody({208, 240, 0x607D8B, 0x263238, 0x00E5FF, Dress::Plated});
    });
    Pictures::registerGenerator(ArtNames::kTank3Turret, tripleTurret);
    Pictures::registerGenerator(ArtNames::kFinalTankBody, [] {
        return tankBody({240, 272, 0x34343C, 0x0E0E12, 0xFF1744, Dress::Final});
    });
    Pictures::registerGenerator(ArtNames::kFinalTankTurret, finalTurret);
}
