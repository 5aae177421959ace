/*
 * Draws the shop's floor, turntable, lock badge, button plate and icons in code; each drawing
 * fills a fresh Picture and returns it. registerAll hands the functions to the picture registry
 * under their ArtNames keys and paints nothing itself. The floor is set pixel by pixel, the rest
 * goes through a Canvas2D, whose shadow setting stays on until cleared, so the order of shadow
 * calls and shapes decides what casts one. The badge and the unlock icon share one padlock.
 */
#include "Assets/Art/ShopPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Assets/Art/ArtKit.h"
#include "Assets/Art/ArtNames.h"
#include "Assets/Art/MenuPictures.h"
#include "engine/math/Color32.h"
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

// Polished dark tiles of 40 pixels, darker toward the edges.
// Wide enough for a 21:9 screen; lit in its middle 360 pixels, the phone's view.
Picture showroomFloor() {
    constexpr int kWidth = 1480;
    constexpr int kLit = 360;
    constexpr int kHeight = 640;
    constexpr int kTile = 40;
    Picture p(kWidth, kHeight);
    const std::vector<float> noise = ArtKit::noiseMap(64, 8, 0x5A0F, 2);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Both offsets are measured from the brightest point, the middle column about 42
            // percent of the way down. u counts in lit widths, so the light falls off across the
            // phone's view and not across all 1480 pixels.
            const float u = (static_cast<float>(x) + 0.5f - kWidth * 0.5f) / kLit;
            const float v = (static_cast<float>(y) + 0.5f) / kHeight - 0.42f;
            // On the brightest row, 180 pixels out, u is 0.5 and the light 1 - 0.25 * 1.6 * 1.5 =
            // 0.4. A few pixels further the 0.35 minimum takes over, so the wide sides stay dim
            // but not black.
            const float vignette = std::clamp(1.0f - (u * u * 1.6f + v * v * 1.1f) * 1.5f, 0.35f, 1.0f);
            const int tx = x % kTile;
            const int ty = y % kTile;
            const bool seam = tx == 0 || ty == 0;
            const bool bevel = tx == 1 || ty == 1;
            // The grain repeats every 64 pixels, out of step with the 40-pixel tiles, so adjoining
            // tiles differ.
            const float grain = noise[static_cast<std::size_t>((y % 64) * 64 + x % 64)];
            // Alternate tiles a shade apart, like a showroom's stone.
            const float checker = ((x / kTile + y / kTile) % 2 == 0) ? 1.0f : 0.9f;
            float r = (20.0f + grain * 6.0f) * checker;
            float g = (27.0f + grain * 7.0f) * checker;
            float b = (46.0f + grain * 9.0f) * checker;
            // Seam wins over bevel where both hold, such as tx 0 with ty 1, so the dark joints run
            // unbroken through the crossings.
            if (seam) {
                r *= 0.55f;
                g *= 0.55f;
                b *= 0.6f;
            } else if (bevel) {
                r += 10.0f;
                g += 12.0f;
                b += 18.0f;
            }
            // Nothing clamps before the cast to bytes, so the sums must stay within 0 to 255; with
            // grain at 1 the brightest blue is 46 + 9 + 18 = 73.
            p.setPixel(x, y,
                       engine::Color32{static_cast<std::uint8_t>(std::lround(r * vignette)),
                                       static_cast<std::uint8_t>(std::lround(g * vignette)),
                                       static_cast<std::uint8_t>(std::lround(b * vignette)), 255});
        }
    }
    return p;
}

// A turntable seen from above: a steel ring with lamps around a lit disc.
Picture podium() {
    Picture p(192, 192);
    Canvas2D c(p);
    const Vector2 o(96, 96);
    c.fillCircle(o, 95, ArtKit::glow(o, 95, ArtKit::hex(0x4FC3F7), 0.35f));
    c.setShadow({0.0f, 2.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
    c.fillCircle(o, 84, ArtKit::hex(0x1B2233));
    // Only the steel disc casts a shadow; left on, it would also darken the surroundings of each
    // later ring and lamp.
    c.clearShadow();
    c.fillCircle(o, 83,
                 Paint::radial({96, 85}, 95, {{0.0f, ArtKit::hex(0x5E6B85)}, {1.0f, ArtKit::hex(0x222A3D)}}));
    c.strokeCircle(o, 83, 1.5f, ArtKit::hex(0xB8C7E6, 0.8f));
    // Lamps around the rim.
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 2.0f * kPi / 24.0f;
        // Radius 77 puts the lamps in the steel band between the turning disc at 69 and the rim at
        // 83; their glow spans 72.5 to 81.5.
        const Vector2 q(o.x + 77.0f * std::cos(a), o.y + 77.0f * std::sin(a));
        const Color lamp = ArtKit::hex(i % 2 == 0 ? 0xFFD54F : 0x80DEEA);
        c.fillCircle(q, 4.5f, ArtKit::glow(q, 4.5f, lamp, 0.7f));
        c.fillCircle(q, 1.8f, ArtKit::mix(lamp, Color::white(), 0.6f));
    }
    // The turning disc, its grooves and a spotlight on it.
    c.fillCircle(o, 69,
                 Paint::radial({96, 88}, 75, {{0.0f, ArtKit::hex(0x46536E)}, {1.0f, ArtKit::hex(0x171D2C)}}));
    for (float r : {66.0f, 54.0f, 42.0f}) {
        c.strokeCircle(o, r, 1.0f, ArtKit::hex(0x9FB4E8, 0.28f));
    }
    c.fillCircle(o, 68,
                 Paint::radial({96, 90}, 68,
                               {{0.0f, ArtKit::hex(0xFFFFFF, 0.3f)},
                                {0.6f, ArtKit::hex(0xE3F2FD, 0.12f)},
                                {1.0f, ArtKit::hex(0xE3F2FD, 0.0f)}}));
    return p;
}

// A padlock, closed or with its shackle open, in the box of a 64-pixel icon scaled by s.
void padlock(Canvas2D& c, float x0, float y0, float s, bool open, const Paint& body, const Color& shackle) {
    const auto at = [&](float x, float y) { return Vector2(x0 + x * s, y0 + y * s); };
    // The shackle: the left leg in the body, the arch, the right leg in the body or, open, lifted free.
    const float lift = open ? 8.0f : 0.0f;
    // With y pointing down, pi to 2 pi runs over the top, from (20, 26) to (44, 26) when closed.
    // Legs ending at y 30 reach 2 units below the body's top at 28, and the body painted
    // afterwards hides their ends.
    std::vector<Vector2> arch = ArtKit::arc(at(32, 26 - lift), 12 * s, kPi, 2.0f * kPi, 16);
    arch.insert(arch.begin(), at(20, 30));
    arch.push_back(open ? at(44, 22 - lift) : at(44, 30));
    c.strokePolygon(arch, 6 * s, shackle, false);
    c.fillRoundedRect(x0 + 12 * s, y0 + 28 * s, 40 * s, 30 * s, 7 * s, body);
    c.fillCircle(at(32, 40), 4.5f * s, ArtKit::hex(0x3E2723, 0.85f));
    c.fillRoundedRect(x0 + 30 * s, y0 + 40 * s, 4 * s, 10 * s, 2 * s, ArtKit::hex(0x3E2723, 0.85f));
}

Picture lockBadge() {
    Picture p(128, 128);
    Canvas2D c(p);
    const Vector2 o(64, 64);
    c.fillCircle(o, 60, ArtKit::hex(0x060A16, 0.78f));
    c.strokeCircle(o, 58, 4, ArtKit::hex(0xFFC857, 0.9f));
    MenuPictures::dropShadow(c, 3.0f, 0.5f);
    // The gradient is in picture pixels, not icon units: the body runs from 20 + 28 * 1.25 = 55 to
    // 20 + 58 * 1.25 = 92.5. Moving or scaling the padlock means working out both ends again.
    padlock(c, 24, 20, 1.25f, false,
            Paint::linear({0, 55}, {0, 93}, {{0.0f, ArtKit::hex(0xFFE082)}, {1.0f, ArtKit::hex(0xF9A825)}}),
            ArtKit::hex(0xE0E0E0));
    return p;
}

Picture unlockButton() {
    Picture p(256, 104);
    Canvas2D c(p);
    MenuPictures::pill(c, 256, 104, 40, 0x6D3F00, 0xFFE27A, 0xF09A0E, 0xFFF5D6);
    return p;
}

Picture unlockIcon() {
    Picture p(64, 64);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 3.0f, 0.4f);
    padlock(c, 0, 2, 1.0f, true, Paint(ArtKit::hex(0xFFFFFF)), ArtKit::hex(0xFFFFFF));
    return p;
}

Picture chooseIcon() {
    Picture p(64, 64);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 3.0f, 0.4f);
    c.strokeCircle({32, 32}, 26, 5, ArtKit::hex(0xFFFFFF));
    c.strokePolygon({{19, 33}, {28, 42}, {46, 22}}, 7, ArtKit::hex(0xFFFFFF), false);
    return p;
}

Picture roundBack() {
    Picture p(96, 96);
    Canvas2D c(p);
    MenuPictures::roundBase(c, 0x90CAF9);
    MenuPictures::dropShadow(c, 2.5f, 0.5f);
    const Color white = ArtKit::hex(0xFFFFFF);
    c.fillPolygon({{24, 46}, {46, 26}, {46, 38}, {70, 38}, {70, 54}, {46, 54}, {46, 66}}, white);
    return p;
}

Picture speedIcon() {
    Picture p(48, 48);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 2.0f, 0.45f);
    const Vector2 o(24, 27);
    // The dial runs from 144 degrees over the top to 396, which leaves a 108-degree gap at the
    // bottom.
    c.strokePolygon(ArtKit::arc(o, 18, kPi * 0.8f, kPi * 2.2f, 24), 5, ArtKit::hex(0xFFFFFF), false);
    c.clearShadow();
    // The red zone covers the dial's last 81 degrees, with the shadow off so that none falls on
    // the white arc. The needle at 1.7 pi stops just short of it.
    c.strokePolygon(ArtKit::arc(o, 18, kPi * 1.75f, kPi * 2.2f, 8), 5, ArtKit::hex(0xFF5252), false);
    c.line(o, {o.x + 12.0f * std::cos(kPi * 1.7f), o.y + 12.0f * std::sin(kPi * 1.7f)}, 3.5f,
           ArtKit::hex(0xFFD54F));
    c.fillCircle(o, 4, ArtKit::hex(0xFFFFFF));
    return p;
}

Picture steeringIcon() {
    Picture p(48, 48);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 2.0f, 0.45f);
    const Vector2 o(24, 24);
    const Color white = ArtKit::hex(0xFFFFFF);
    c.strokeCircle(o, 17, 5, white);
    c.fillCircle(o, 5.5f, white);
    // The spokes end about 17 pixels from the hub, in the middle of the rim's stroke, so no gap
    // shows.
    c.line(o, {7, 27}, 4.5f, white);
    c.line(o, {41, 27}, 4.5f, white);
    c.line(o, {24, 41}, 4.5f, white);
    return p;
}

// A chevron on a dark glass pane: the strip's previous (left) or next (right) vehicle.
Picture arrow(bool right) {
    Picture p(64, 96);
    Canvas2D c(p);
    MenuPictures::dropShadow(c, 4.0f, 0.5f);
    c.fillRoundedRect(6, 6, 52, 82, 20, ArtKit::hex(0x0B1020, 0.62f));
    c.clearShadow();
    c.strokeRoundedRect(6, 6, 52, 82, 20, 2.5f, ArtKit::hex(0x9FB4E8, 0.7f));
    // The chevron's middle lies at x 33 or 31, one pixel off the pane's centre toward the side it
    // points to.
    const float tip = right ? 42.0f : 22.0f;
    const float back = right ? 24.0f : 40.0f;
    MenuPictures::dropShadow(c, 2.0f, 0.5f);
    c.strokePolygon({{back, 30}, {tip, 47}, {back, 64}}, 7, ArtKit::hex(0xFFFFFF), false);
    return p;
}

}  // namespace

void ShopPictures::registerAll() {
    using engine::Pictures;
    Pictures::registerGenerator(ArtNames::kShopFloor, showroomFloor);
    Pictures::registerGenerator(ArtNames::kShopPodium, podium);
    Pictures::registerGenerator(ArtNames::kShopLock, lockBadge);
    Pictures::registerGenerator(ArtNames::kShopButtonUnlock, unlockButton);
    Pictures::registerGenerator(ArtNames::kShopIconUnlock, unlockIcon);
    Pictures::registerGenerator(ArtNames::kShopIconChoose, chooseIcon);
    Pictures::registerGenerator(ArtNames::kShopRoundBack, roundBack);
    Pictures::registerGenerator(ArtNames::kShopIconSpeed, speedIcon);
    Pictures::registerGenerator(ArtNames::kShopIconSteering, steeringIcon);
    // Generators take no arguments, so two lambdas fix the direction.
    Pictures::registerGenerator(ArtNames::kShopArrowPrevious, [] { return arrow(false); });
    Pictures::registerGenerator(ArtNames::kShopArrowNext, [] { return arrow(true); });
}
