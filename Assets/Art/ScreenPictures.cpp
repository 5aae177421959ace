/*
 * Paints the pictures for pause, help, home, share, replay, the extra life, the lock and the boss
 * tile, and registers them under names from ArtNames. The round ones begin with
 * MenuPictures::roundBase, which returns with the shadow cleared, and then call dropShadow for the
 * symbol on top. pauseBars and house draw into the caller's canvas with whatever shadow is set
 * there, and each serves two pictures.
 */
#include "Assets/Art/ScreenPictures.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Assets/Art/ArtKit.h"
#include "Assets/Art/ArtNames.h"
#include "Assets/Art/MenuPictures.h"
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

// Two rounded bars, the sign of a pause, centred at o.
void pauseBars(Canvas2D& c, Vector2 o, float height, const Paint& paint) {
    // The sign is 0.8 as wide as it is high: a height of 34 gives bars of 10.2 and a gap of 6.8,
    // so around x = 48 it spans 34.4 to 61.6.
    const float w = height * 0.3f;
    const float gap = height * 0.2f;
    c.fillRoundedRect(o.x - gap * 0.5f - w, o.y - height * 0.5f, w, height, w * 0.35f, paint);
    c.fillRoundedRect(o.x + gap * 0.5f, o.y - height * 0.5f, w, height, w * 0.35f, paint);
}

// A house: roof, walls and a door, about `size` wide, centred at o.
void house(Canvas2D& c, Vector2 o, float size, const Color& colour, const Color& door) {
    // The parts are measured in h, half the size, so the house scales as a whole. The walls start
    // at -0.15 h, above the roof's base at -0.05 h, and the overlap, 2.4 pixels for size 48, hides
    // the seam.
    const float h = size * 0.5f;
    c.fillPolygon({{o.x, o.y - h}, {o.x + h, o.y - h * 0.05f}, {o.x - h, o.y - h * 0.05f}}, colour);
    c.fillRoundedRect(o.x - h * 0.7f, o.y - h * 0.15f, h * 1.4f, h * 1.05f, h * 0.1f, colour);
    // The chimney's foot at -0.4 h lies below the roof's slope even at its outer side, about -0.47
    // h, so no gap shows.
    c.fillRoundedRect(o.x + h * 0.32f, o.y - h * 0.9f, h * 0.24f, h * 0.5f, h * 0.05f, colour);
    c.fillRoundedRect(o.x - h * 0.2f, o.y + h * 0.32f, h * 0.4f, h * 0.58f, h * 0.12f, door);
}

Picture pauseButton() {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, 0xFFD54F);
    MenuPictures::dropShadow(c, 3.0f, 0.45f);
    pauseBars(c, {48, 46}, 34, ArtKit::hex(0xFFFFFF));
    return p;
}

// A question mark: the hook, the stem and the dot.
Picture helpButton() {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, 0x4DD0E1);
    MenuPictures::dropShadow(c, 3.0f, 0.45f);
    const Color white = ArtKit::hex(0xFFFFFF);
    // The hook passes over the top and ends near (49.7, 47.9). The stem starts about 2 pixels from
    // there, close enough for the 7 pixel strokes to join.
    c.strokePolygon(ArtKit::arc({48, 37}, 11, -kPi * 1.05f, kPi * 0.45f, 24), 7, white, false);
    c.line({51.5f, 47.5f}, {48, 53}, 7, white);
    c.fillCircle({48, 64}, 4.5f, white);
    return p;
}

Picture pauseIcon() {
    Picture p(64, 64);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 3.0f, 0.45f);
    // The ring and the bars share one gradient set in picture coordinates, so they shade as a
    // single piece and not each from its own top.
    const Paint gold =
        Paint::linear({0, 8}, {0, 56}, {{0.0f, ArtKit::hex(0xFFF176)}, {1.0f, ArtKit::hex(0xF9A825)}});
    c.strokeCircle({32, 32}, 26, 5, gold);
    pauseBars(c, {32, 32}, 26, gold);
    return p;
}

Picture homeIcon() {
    Picture p(64, 64);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 3.0f, 0.45f);
    house(c, {32, 33}, 48, ArtKit::hex(0xFFFFFF), ArtKit::hex(0x1E5FD0));
    return p;
}

Picture roundHome() {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, 0x42A5F5);
    MenuPictures::dropShadow(c, 3.0f, 0.45f);
    house(c, {48, 47}, 46, ArtKit::hex(0xFFFFFF), ArtKit::hex(0x1565C0));
    return p;
}

// Three linked dots: share.
Picture roundShare() {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, 0x66BB6A);
    MenuPictures::dropShadow(c, 3.0f, 0.45f);
    const Color white = ArtKit::hex(0xFFFFFF);
    const Vector2 a(34, 46);
    const Vector2 b(60, 31);
    const Vector2 d(60, 61);
    c.line(a, b, 4.5f, white);
    c.line(a, d, 4.5f, white);
    // The dots come after the lines to cover their ends.
    for (const Vector2 dot : {a, b, d}) {
        c.fillCircle(dot, 8.5f, white);
    }
    return p;
}

// The instant replay: an arrow turning back round a play sign.
Picture roundReplay() {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, 0xFFA726);
    MenuPictures::dropShadow(c, 3.0f, 0.45f);
    const Color white = ArtKit::hex(0xFFFFFF);
    // The arc sweeps 306 degrees and ends at the upper left, near (30.3, 31.3), where the
    // arrowhead sits; the two must move together.
    c.strokePolygon(ArtKit::arc({48, 49}, 25, -kPi * 0.45f, kPi * 1.25f, 28), 6, white, false);
    c.fillPolygon({{34, 14}, {20, 30}, {40, 33}}, white);
    c.fillPolygon({{42, 36}, {62, 49}, {42, 62}}, white);
    return p;
}

// The heart is centred at x = 44, not 48, to make room for the badge, which reaches 72 + 18 = 90.
// The darker heart beneath is larger and 2 pixels lower, so it shows as an edge around the bright
// one.
Picture heartPlus() {
    Picture p(96, 96);
    Canvas2D c(p);
    c.setShadow(Vector2(0.0f, 3.0f), 5.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    const std::vector<Vector2> outline = ArtKit::heart({44, 48}, 74);
    c.fillPolygon(outline, ArtKit::hex(0x8E0F1E));
    c.clearShadow();
    c.fillPolygon(
        ArtKit::heart({44, 46}, 70),
        Paint::radial({34, 32}, 56, {{0.0f, ArtKit::hex(0xFF8A80)}, {1.0f, ArtKit::hex(0xD50000)}}));
    c.fillEllipse({32, 30}, 11, 7, ArtKit::hex(0xFFFFFF, 0.45f));
    // The badge: one more life.
    c.setShadow(Vector2(0.0f, 2.0f), 3.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    c.fillCircle({72, 70}, 18, ArtKit::hex(0x2E7D32));
    c.clearShadow();
    c.fillCircle({72, 70}, 16,
                 Paint::radial({68, 64}, 20, {{0.0f, ArtKit::hex(0x9CF26B)}, {1.0f, ArtKit::hex(0x2E9E36)}}));
    c.line({72, 61}, {72, 79}, 5, ArtKit::hex(0xFFFFFF));
    c.line({63, 70}, {81, 70}, 5, ArtKit::hex(0xFFFFFF));
    return p;
}

Picture lock() {
    Picture p(64, 64);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 3.0f, 0.45f);
    // The half circle ends at (20, 27) and (44, 27), and the two lines carry its legs down to y =
    // 32. The body starts at 30 and is drawn afterwards, so it hides their ends.
    c.strokePolygon(ArtKit::arc({32, 27}, 12, kPi, 2.0f * kPi, 16), 6, ArtKit::hex(0xB0BEC5), false);
    c.line({20, 27}, {20, 32}, 6, ArtKit::hex(0xB0BEC5));
    c.line({44, 27}, {44, 32}, 6, ArtKit::hex(0xB0BEC5));
    c.fillRoundedRect(
        12, 30, 40, 28, 7,
        Paint::linear({0, 30}, {0, 58}, {{0.0f, ArtKit::hex(0xFFE082)}, {1.0f, ArtKit::hex(0xF57F17)}}));
    c.clearShadow();
    c.strokeRoundedRect(12, 30, 40, 28, 7, 2, ArtKit::hex(0xFFF8E1, 0.9f));
    c.fillCircle({32, 41}, 4, ArtKit::hex(0x5D4037));
    c.line({32, 43}, {32, 51}, 3.5f, ArtKit::hex(0x5D4037));
    return p;
}

// A boss tile: dark glass, a crimson rim and a faint red glow from below.
Picture bossTile() {
    Picture p(160, 120);
    Canvas2D c(p);
    c.setShadow(Vector2(0.0f, 3.0f), 4.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    c.fillRoundedRect(4, 4, 152, 108, 30, ArtKit::hex(0x160A14, 0.96f));
    c.clearShadow();
    // Inset by 2 pixels with a radius 2 smaller, so the dark base stays visible as an even edge.
    // The red glow is just the lower end of this gradient.
    c.fillRoundedRect(
        6, 6, 148, 104, 28,
        Paint::linear({0, 6}, {0, 110}, {{0.0f, ArtKit::hex(0x2A1830)}, {1.0f, ArtKit::hex(0x3A0E18)}}));
    c.fillRoundedRect(10, 9, 140, 30, 16, ArtKit::hex(0xFFFFFF, 0.08f));
    c.strokeRoundedRect(6, 6, 148, 104, 28, 3, ArtKit::hex(0xE53950, 0.9f));
    return p;
}

}  // namespace

// These functions take no arguments, so they are passed directly.
void ScreenPictures::registerAll() {
    using engine::Pictures;
    Pictures::registerGenerator(ArtNames::kHudPauseButton, pauseButton);
    Pictures::registerGenerator(ArtNames::kHudHelpButton, helpButton);
    Pictures::registerGenerator(ArtNames::kScreenIconPause, pauseIcon);
    Pictures::registerGenerator(ArtNames::kScreenIconHome, homeIcon);
    Pictures::registerGenerator(ArtNames::kScreenRoundHome, roundHome);
    Pictures::registerGenerator(ArtNames::kScreenRoundShare, roundShare);
    Pictures::registerGenerator(ArtNames::kScreenRoundReplay, roundReplay);
    Pictures::registerGenerator(ArtNames::kScreenHeartPlus, heartPlus);
    Pictures::registerGenerator(ArtNames::kScreenLock, lock);
    Pictures::registerGenerator(ArtNames::kScreenBossTile, bossTile);
}
