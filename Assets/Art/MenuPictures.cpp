/*
 * Paints the menu pictures in code and registers their painting functions under names from
 * ArtNames. A picture function makes a Picture of fixed size, opens a Canvas2D on it and paints
 * from back to front, so later shapes cover earlier ones; shade instead writes its pixels
 * directly. The pill, the round disc, the globe and the cup are helpers that draw into a canvas
 * the caller owns. The shadow is a setting of the canvas that holds for the shapes that follow
 * until clearShadow, so the place of those calls decides which shapes cast one.
 */
#include "Assets/Art/MenuPictures.h"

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

// Angles are in radians and y grows downward, so they run clockwise from the right: -kPi / 2
// points up.
constexpr float kPi = std::numbers::pi_v<float>;

// The size is given to both the Picture and pill, and the two must agree because pill derives its
// margins from w and h. The colours are base, light, dark and rim; as plain integers they can be
// swapped without a compiler error.
Picture playButton() {
    Picture p(256, 104);
    Canvas2D c(p);
    MenuPictures::pill(c, 256, 104, 40, 0x1B5E20, 0x9CF26B, 0x2E9E36, 0xE8FFD6);
    return p;
}

Picture blueButton() {
    Picture p(192, 80);
    Canvas2D c(p);
    MenuPictures::pill(c, 192, 80, 28, 0x0D2C6B, 0x6FB7FF, 0x1E5FD0, 0xD6ECFF);
    return p;
}

Picture redButton() {
    Picture p(192, 80);
    Canvas2D c(p);
    MenuPictures::pill(c, 192, 80, 28, 0x5A0A14, 0xFF7A7A, 0xC2182B, 0xFFD9D9);
    return p;
}

// A white play triangle in a ring.
Picture playIcon() {
    Picture p(64, 64);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 3.0f, 0.4f);
    c.strokeCircle({32, 32}, 26, 5, ArtKit::hex(0xFFFFFF));
    c.fillPolygon({{25, 18}, {47, 32}, {25, 46}}, ArtKit::hex(0xFFFFFF));
    return p;
}

// A circular arrow: back to the start.
Picture restartIcon() {
    Picture p(64, 64);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 3.0f, 0.4f);
    // The arc sweeps 1.8 pi, or 324 degrees, and leaves a gap at the top; false keeps the line
    // open so no chord closes it. It starts near (40.6, 17.1), under the arrowhead, so a new
    // centre, radius or start angle means moving the arrowhead too.
    c.strokePolygon(ArtKit::arc({32, 34}, 19, -kPi * 0.35f, kPi * 1.45f, 24), 7, ArtKit::hex(0xFFFFFF),
                    false);
    c.fillPolygon({{40, 4}, {56, 18}, {36, 24}}, ArtKit::hex(0xFFFFFF));
    return p;
}

// A skull: the boss.
Picture bossIcon() {
    Picture p(64, 64);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 3.0f, 0.45f);
    c.fillCircle({32, 27}, 21, ArtKit::hex(0xFFFFFF));
    c.fillRoundedRect(20, 36, 24, 20, 6, ArtKit::hex(0xFFFFFF));
    // The eyes, nose and teeth are painted over the white, not cut out, so they come last and
    // without a shadow that would darken the skull.
    c.clearShadow();
    const Color hole = ArtKit::hex(0x7A0D1A);
    c.fillEllipse({23.5f, 28}, 6.5f, 7.5f, hole);
    c.fillEllipse({40.5f, 28}, 6.5f, 7.5f, hole);
    c.fillPolygon({{32, 35}, {36, 42}, {28, 42}}, hole);
    for (float x : {26.0f, 32.0f, 38.0f}) {
        c.line({x, 47}, {x, 55}, 2.5f, hole);
    }
    return p;
}

Picture roundShop() {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, 0xFFB300);
    MenuPictures::dropShadow(c, 2.5f, 0.5f);
    const Color white = ArtKit::hex(0xFFFFFF);
    c.line({22, 30}, {30, 30}, 4, white);
    c.fillPolygon({{29, 33}, {72, 33}, {66, 54}, {34, 54}}, ArtKit::hex(0xFFC940));
    c.strokePolygon({{29, 33}, {72, 33}, {66, 54}, {34, 54}}, 3, white);
    c.line({30, 30}, {36, 60}, 4, white);
    c.line({36, 60}, {68, 60}, 4, white);
    c.fillCircle({40, 68}, 5, white);
    c.fillCircle({64, 68}, 5, white);
    return p;
}

// A loudspeaker, with sound waves or a red cross.
Picture roundSound(bool on) {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, on ? 0x29B6F6 : 0x78909C);
    MenuPictures::dropShadow(c, 2.5f, 0.5f);
    const Color white = ArtKit::hex(on ? 0xFFFFFF : 0xB0BEC5);
    c.fillPolygon({{24, 38}, {34, 38}, {48, 26}, {48, 66}, {34, 54}, {24, 54}}, white);
    if (on) {
        c.strokePolygon(ArtKit::arc({46, 46}, 11, -kPi * 0.3f, kPi * 0.3f), 4, ArtKit::hex(0x81D4FA), false);
        c.strokePolygon(ArtKit::arc({46, 46}, 20, -kPi * 0.32f, kPi * 0.32f), 4, ArtKit::hex(0x4FC3F7),
                        false);
    } else {
        const Color red = ArtKit::hex(0xFF5252);
        c.line({56, 36}, {72, 56}, 5, red);
        c.line({72, 36}, {56, 56}, 5, red);
    }
    return p;
}

// A globe with its lines of longitude and latitude.
void globe(Canvas2D& c, Vector2 o, float r) {
    c.fillCircle(o, r,
                 Paint::radial({o.x - r * 0.35f, o.y - r * 0.35f}, r * 1.6f,
                               {{0.0f, ArtKit::hex(0x80DEEA)}, {1.0f, ArtKit::hex(0x0277BD)}}));
    // Only the ball takes the caller's shadow; left on, it would darken the globe under each line.
    // It is not restored, so a caller that draws more afterwards must set it again.
    c.clearShadow();
    const Color line = ArtKit::hex(0xFFFFFF, 0.9f);
    const float w = r * 0.09f;
    c.strokeCircle(o, r, w * 1.2f, line);
    c.line({o.x - r, o.y}, {o.x + r, o.y}, w, line);
    c.line({o.x, o.y - r}, {o.x, o.y + r}, w, line);
    std::vector<Vector2> meridian;
    for (int i = 0; i <= 24; ++i) {
        // From -90 to 90 degrees the cosine is not negative, so the 25 points trace the right half
        // of an ellipse, half as wide as the globe, from pole to pole.
        const float a = -kPi / 2.0f + kPi * static_cast<float>(i) / 24.0f;
        meridian.push_back({o.x + r * 0.5f * std::cos(a), o.y + r * std::sin(a)});
    }
    c.strokePolygon(meridian, w, line, false);
    for (Vector2& v : meridian) {
        // Mirrors the curve about the vertical axis: with o.x = 48 and r = 24 the widest point
        // moves from 60 to 36.
        v.x = 2.0f * o.x - v.x;
    }
    c.strokePolygon(meridian, w, line, false);
    for (float dy : {-0.5f, 0.5f}) {
        // Half the chord at this height, so the line ends on the rim: dy = 0.5 gives 0.866 r, or
        // 20.8 for r = 24. dy must stay within -1 and 1 for the square root to be valid.
        const float half = r * std::sqrt(1.0f - dy * dy);
        c.line({o.x - half, o.y + dy * r}, {o.x + half, o.y + dy * r}, w, line);
    }
}

Picture roundLanguage() {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, 0x26C6DA);
    MenuPictures::dropShadow(c, 2.5f, 0.5f);
    globe(c, {48, 46}, 24);
    return p;
}

Picture roundRate() {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, 0xFFD54F);
    MenuPictures::dropShadow(c, 2.5f, 0.5f);
    c.fillPolygon(ArtKit::star({48, 47}, 27, 12, 5), ArtKit::hex(0xFFFFFF));
    // The white star is 4 pixels larger and serves as a border; with the shadow still on, the gold
    // star would darken it.
    c.clearShadow();
    c.fillPolygon(
        ArtKit::star({48, 47}, 23, 10, 5),
        Paint::linear({0, 24}, {0, 70}, {{0.0f, ArtKit::hex(0xFFF59D)}, {1.0f, ArtKit::hex(0xFF8F00)}}));
    return p;
}

// A gold cup on a stand.
void trophy(Canvas2D& c, float s, float x0, float y0) {
    // Maps a point of the 64-wide design to the canvas. Widths and radii do not pass through here,
    // so each must be multiplied by s to scale with the rest.
    const auto at = [&](float x, float y) { return Vector2(x0 + x * s, y0 + y * s); };
    const Paint gold =
        Paint::linear(at(0, 8), at(0, 44), {{0.0f, ArtKit::hex(0xFFF176)}, {1.0f, ArtKit::hex(0xF9A825)}});
    // The handles come first so that the cup covers their inner sides.
    c.strokeCircle(at(14, 20), 7 * s, 4 * s, ArtKit::hex(0xFBC02D));
    c.strokeCircle(at(50, 20), 7 * s, 4 * s, ArtKit::hex(0xFBC02D));
    c.fillPolygon({at(16, 8), at(48, 8), at(46, 26), at(38, 36), at(26, 36), at(18, 26)}, gold);
    c.fillRoundedRect(x0 + 28 * s, y0 + 34 * s, 8 * s, 10 * s, 2 * s, ArtKit::hex(0xF9A825));
    c.fillRoundedRect(x0 + 19 * s, y0 + 44 * s, 26 * s, 8 * s, 3 * s, ArtKit::hex(0x8D6E63));
    c.fillRoundedRect(x0 + 20 * s, y0 + 10 * s, 6 * s, 16 * s, 3 * s, ArtKit::hex(0xFFFFFF, 0.45f));
}

Picture roundRank() {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, 0xAB47BC);
    MenuPictures::dropShadow(c, 2.5f, 0.5f);
    // The design's middle, x = 32, lands at 19.2 + 32 * 0.9 = 48, the centre of the disc.
    trophy(c, 0.9f, 19.2f, 22.0f);
    return p;
}

// The power symbol: leave the game.
Picture roundQuit() {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, 0xEF5350);
    MenuPictures::dropShadow(c, 2.5f, 0.5f);
    const Color red = ArtKit::hex(0xFF8A80);
    // The arc leaves a 72 degree gap centred on the top, and the white bar at x = 48 runs through
    // it.
    c.strokePolygon(ArtKit::arc({48, 48}, 20, -kPi * 0.3f, kPi * 1.3f, 24), 6, red, false);
    c.line({48, 22}, {48, 46}, 6, ArtKit::hex(0xFFFFFF));
    return p;
}

Picture trophyIcon() {
    Picture p(64, 64);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 2.5f, 0.5f);
    trophy(c, 1.0f, 0.0f, 4.0f);
    return p;
}

Picture globeIcon() {
    Picture p(64, 64);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 2.5f, 0.5f);
    globe(c, {32, 31}, 26);
    return p;
}

// The framed panel of the menus: deep navy glass, a light rim and a gold inner line.
Picture panel() {
    Picture p(128, 128);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 6.0f, 0.6f);
    c.fillRoundedRect(4, 4, 120, 118, 30, ArtKit::hex(0x0A1024, 0.95f));
    c.clearShadow();
    c.fillRoundedRect(
        6, 6, 116, 114, 28,
        Paint::linear({0, 6}, {0, 120}, {{0.0f, ArtKit::hex(0x26345C)}, {1.0f, ArtKit::hex(0x0E1530)}}));
    c.fillRoundedRect(10, 10, 108, 30, 18, ArtKit::hex(0xFFFFFF, 0.07f));
    c.strokeRoundedRect(6, 6, 116, 114, 28, 3, ArtKit::hex(0x9FB4E8, 0.8f));
    // This line lies 8 pixels inside the light rim, and its radius is 28 - 8 = 20, which keeps the
    // corners parallel.
    c.strokeRoundedRect(14, 14, 100, 98, 20, 1.5f, ArtKit::hex(0xFFC857, 0.55f));
    return p;
}

// A row of the language list: a dark glass strip with a soft rim.
Picture row() {
    Picture p(256, 80);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 3.0f, 0.45f);
    c.fillRoundedRect(4, 4, 248, 68, 26, ArtKit::hex(0x141C36, 0.96f));
    c.clearShadow();
    c.fillRoundedRect(8, 7, 240, 24, 14, ArtKit::hex(0xFFFFFF, 0.08f));
    c.strokeRoundedRect(4, 4, 248, 68, 26, 2.5f, ArtKit::hex(0x7F93C9, 0.85f));
    return p;
}

// Both states draw the same ring, radius 17 and width 3.5, so the control keeps its size when
// switched. The glow goes first because it reaches past the ring.
Picture radio(bool on) {
    Picture p(48, 48);
    Canvas2D c(p);
    if (!on) {
        c.fillCircle({24, 24}, 17, ArtKit::hex(0x060A18, 0.8f));
        c.strokeCircle({24, 24}, 17, 3.5f, ArtKit::hex(0xB7C4E8));
        return p;
    }
    c.fillCircle({24, 24}, 20, ArtKit::glow({24, 24}, 22, ArtKit::hex(0x76FF03), 0.5f));
    c.strokeCircle({24, 24}, 17, 3.5f, ArtKit::hex(0xCCFF90));
    c.fillCircle({24, 24}, 10,
                 Paint::radial({21, 21}, 14, {{0.0f, ArtKit::hex(0xF1FFE0)}, {1.0f, ArtKit::hex(0x4CAF50)}}));
    return p;
}

// Black fading to nothing, top to bottom (or bottom to top): behind the title and the buttons.
Picture shade(bool top) {
    Picture p(32, 128);
    for (int y = 0; y < 128; ++y) {
        const float t = static_cast<float>(y) / 127.0f;
        const float f = top ? 1.0f - t : t;
        // Squaring f makes the fade drop quickly and end softly: for the top shade, row 0 gets
        // 190, row 64 gets 47 and row 127 gets 0. Since f stays within 0 and 1, the result fits
        // the byte.
        const auto alpha = static_cast<std::uint8_t>(std::lround(190.0f * f * f));
        for (int x = 0; x < 32; ++x) {
            p.setPixel(x, y, engine::Color32{4, 6, 14, alpha});
        }
    }
    return p;
}

// The soft green light that breathes behind the play button.
Picture playGlow() {
    Picture p(256, 128);
    Canvas2D c(p);
    for (int i = 0; i < 3; ++i) {
        const float k = static_cast<float>(i);
        // Each rectangle lies 10 pixels further in and is stronger, 0.12, 0.18, then 0.24. They
        // overlap, so the light builds up toward the middle.
        c.fillRoundedRect(8 + k * 10, 8 + k * 10, 240 - k * 20, 112 - k * 20, 48 - k * 8,
                          ArtKit::hex(0x76FF03, 0.12f + 0.06f * k));
    }
    return p;
}

// A small gold tag: "continue" above the stage on the play button.
Picture tag() {
    Picture p(128, 40);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 2.5f, 0.45f);
    c.fillRoundedRect(
        3, 3, 122, 32, 14,
        Paint::linear({0, 3}, {0, 35}, {{0.0f, ArtKit::hex(0xFFE082)}, {1.0f, ArtKit::hex(0xFF8F00)}}));
    c.clearShadow();
    c.strokeRoundedRect(3, 3, 122, 32, 14, 2, ArtKit::hex(0xFFF8E1, 0.9f));
    return p;
}

// The frame around the control the keyboard has selected: a gold outline in a soft glow.
Picture selectFrame() {
    Picture p(128, 128);
    Canvas2D c(p);
    for (int i = 0; i < 4; ++i) {
        const float k = static_cast<float>(i) * 2.5f;
        // The strokes are 3 wide and 2.5 apart, so they merge into one band. The radius shrinks
        // with the inset and leads into the solid outline: 8 pixels further in, 38 - 8 = 30.
        c.strokeRoundedRect(6 + k, 6 + k, 116 - 2 * k, 116 - 2 * k, 38 - k, 3, ArtKit::hex(0xFFD54F, 0.12f));
    }
    c.strokeRoundedRect(14, 14, 100, 100, 30, 4.5f, ArtKit::hex(0xFFE082));
    c.strokeRoundedRect(14, 14, 100, 100, 30, 1.5f, ArtKit::hex(0xFFFFFF, 0.9f));
    return p;
}

}  // namespace

// The registered functions take no arguments, so roundSound, radio and shade are wrapped in
// lambdas that fix their flag, and each serves two names.
void MenuPictures::registerAll() {
    using engine::Pictures;
    Pictures::registerGenerator(ArtNames::kMenuButtonPlay, playButton);
    Pictures::registerGenerator(ArtNames::kMenuButtonBlue, blueButton);
    Pictures::registerGenerator(ArtNames::kMenuButtonRed, redButton);
    Pictures::registerGenerator(ArtNames::kMenuIconPlay, playIcon);
    Pictures::registerGenerator(ArtNames::kMenuIconRestart, restartIcon);
    Pictures::registerGenerator(ArtNames::kMenuIconBoss, bossIcon);
    Pictures::registerGenerator(ArtNames::kMenuRoundShop, roundShop);
    Pictures::registerGenerator(ArtNames::kMenuRoundSoundOn, [] { return roundSound(true); });
    Pictures::registerGenerator(ArtNames::kMenuRoundSoundOff, [] { return roundSound(false); });
    Pictures::registerGenerator(ArtNames::kMenuRoundLanguage, roundLanguage);
    Pictures::registerGenerator(ArtNames::kMenuRoundRate, roundRate);
    Pictures::registerGenerator(ArtNames::kMenuRoundRank, roundRank);
    Pictures::registerGenerator(ArtNames::kMenuRoundQuit, roundQuit);
    Pictures::registerGenerator(ArtNames::kMenuTrophy, trophyIcon);
    Pictures::registerGenerator(ArtNames::kMenuGlobe, globeIcon);
    Pictures::registerGenerator(ArtNames::kMenuPanel, panel);
    Pictures::registerGenerator(ArtNames::kMenuRow, row);
    Pictures::registerGenerator(ArtNames::kMenuRadioOff, [] { return radio(false); });
    Pictures::registerGenerator(ArtNames::kMenuRadioOn, [] { return radio(true); });
    Pictures::registerGenerator(ArtNames::kMenuShadeTop, [] { return shade(true); });
    Pictures::registerGenerator(ArtNames::kMenuShadeBottom, [] { return shade(false); });
    Pictures::registerGenerator(ArtNames::kMenuPlayGlow, playGlow);
    Pictures::registerGenerator(ArtNames::kMenuTag, tag);
    Pictures::registerGenerator(ArtNames::kMenuSelectFrame, selectFrame);
}

// Leaves the shadow on; the caller clears it. It falls 3 pixels down, so shapes need free space
// below them in the picture.
void MenuPictures::dropShadow(Canvas2D& c, float blur, float alpha) {
    c.setShadow(Vector2(0.0f, 3.0f), blur, Color(0.0f, 0.0f, 0.0f, alpha));
}

// For h = 104 the base covers y 8 to 100 and the face 4 to 94, so 6 pixels of base show below as
// the pill's thickness. The gradient ends at h - 10, the face's own lower edge. The shadow is off
// on return.
void MenuPictures::pill(Canvas2D& c, float w, float h, float radius, std::uint32_t base, std::uint32_t light,
                        std::uint32_t dark, std::uint32_t rim) {
    dropShadow(c);
    c.fillRoundedRect(4, 8, w - 8, h - 12, radius, ArtKit::hex(base));
    c.clearShadow();
    c.fillRoundedRect(
        4, 4, w - 8, h - 14, radius,
        Paint::linear({0, 4}, {0, h - 10}, {{0.0f, ArtKit::hex(light)}, {1.0f, ArtKit::hex(dark)}}));
    c.fillRoundedRect(14, 8, w - 28, (h - 14) * 0.38f, radius * 0.6f, ArtKit::hex(0xFFFFFF, 0.28f));
    c.strokeRoundedRect(4, 4, w - 8, h - 14, radius, 2.5f, ArtKit::hex(rim, 0.85f));
}

// The positions are fixed for a 96 x 96 picture. The centre is at y 46 rather than 48, which
// leaves 8 pixels below the disc for the shadow and 4 above. The shadow is cleared on return, so a
// symbol on top needs its own dropShadow.
void MenuPictures::roundBase(Canvas2D& c, std::uint32_t accent) {
    const Vector2 o(48, 46);
    dropShadow(c, 5.0f, 0.55f);
    c.fillCircle(o, 42, ArtKit::hex(0x0B1020));
    c.clearShadow();
    c.fillCircle(o, 40,
                 Paint::radial({48, 30}, 52, {{0.0f, ArtKit::hex(0x34405E)}, {1.0f, ArtKit::hex(0x111726)}}));
    c.strokeCircle(o, 40, 4, ArtKit::hex(accent));
    c.fillEllipse({48, 26}, 28, 13, ArtKit::hex(0xFFFFFF, 0.12f));
}
