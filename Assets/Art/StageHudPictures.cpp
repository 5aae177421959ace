#include "Assets/Art/StageHudPictures.h"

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

void softShadow(Canvas2D& c) {
    c.setShadow(Vector2(0.0f, 3.0f), 4.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
}

// The stage badge: a glossy red-orange plate with a light rim.
Picture stagePlate() {
    Picture p(128, 80);
    Canvas2D c(p);
    softShadow(c);
    c.fillRoundedRect(4, 4, 120, 70, 26, ArtKit::hex(0x7F1D0E));
    c.clearShadow();
    c.fillRoundedRect(
        6, 5, 116, 66, 24,
        Paint::linear(
            {0, 5}, {0, 71},
            {{0.0f, ArtKit::hex(0xFF8A50)}, {0.55f, ArtKit::hex(0xF4511E)}, {1.0f, ArtKit::hex(0xBF360C)}}));
    c.fillRoundedRect(12, 8, 104, 24, 14, ArtKit::hex(0xFFFFFF, 0.22f));
    c.strokeRoundedRect(6, 5, 116, 66, 24, 3, ArtKit::hex(0xFFE0B2, 0.9f));
    return p;
}

// The groove the stage progress runs in.
Picture progressTrack() {
    Picture p(128, 32);
    Canvas2D c(p);
    c.fillRoundedRect(2, 3, 124, 26, 13, ArtKit::hex(0x050A12, 0.78f));
    c.fillRoundedRect(4, 17, 120, 10, 6, ArtKit::hex(0xFFFFFF, 0.06f));
    c.strokeRoundedRect(2, 3, 124, 26, 13, 2, ArtKit::hex(0xFFFFFF, 0.35f));
    return p;
}

// The stage progress: amber to orange with a gloss stripe and faint speed chevrons.
Picture progressFill() {
    Picture p(128, 32);
    Canvas2D c(p);
    c.fillRoundedRect(
        5, 6, 118, 20, 10,
        Paint::linear(
            {0, 6}, {0, 26},
            {{0.0f, ArtKit::hex(0xFFE082)}, {0.5f, ArtKit::hex(0xFFB300)}, {1.0f, ArtKit::hex(0xEF6C00)}}));
    for (float x = 30.0f; x < 100.0f; x += 18.0f) {
        c.fillPolygon({{x, 8}, {x + 7, 8}, {x + 13, 16}, {x + 7, 24}, {x, 24}, {x + 6, 16}},
                      ArtKit::hex(0xFFFFFF, 0.18f));
    }
    c.fillRoundedRect(9, 8, 110, 6, 3, ArtKit::hex(0xFFFFFF, 0.45f));
    return p;
}

// A chequered flag on a pole: the boss waits at the end of the bar.
Picture flag() {
    Picture p(64, 64);
    Canvas2D c(p);
    softShadow(c);
    c.line({14, 6}, {14, 60}, 4, ArtKit::hex(0xE0E0E0));
    c.clearShadow();
    const int columns = 5;
    const int rows = 4;
    const float w = 8.0f;
    const float h = 7.0f;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const float x = 16.0f + static_cast<float>(col) * w;
            // The cloth waves: each column dips a little.
            const float y =
                7.0f + static_cast<float>(row) * h + 2.5f * std::sin(static_cast<float>(col) * 1.3f);
            const bool dark = (row + col) % 2 == 0;
            c.fillPolygon({{x, y}, {x + w, y + 1.2f}, {x + w, y + h + 1.2f}, {x, y + h}},
                          ArtKit::hex(dark ? 0x212121 : 0xFAFAFA));
        }
    }
    c.fillCircle({14, 6}, 4, ArtKit::hex(0xFFC107));
    return p;
}

// A stopwatch: the survival countdown.
Picture timer() {
    Picture p(64, 64);
    Canvas2D c(p);
    const Vector2 o(32, 36);
    softShadow(c);
    c.fillCircle(o, 24, ArtKit::hex(0xFFFFFF));
    c.clearShadow();
    c.fillRoundedRect(26, 4, 12, 8, 3, ArtKit::hex(0xE53935));
    c.line({47, 15}, {52, 10}, 5, ArtKit::hex(0xE53935));
    c.fillCircle(o, 20,
                 Paint::radial({28, 30}, 28, {{0.0f, ArtKit::hex(0xFFFFFF)}, {1.0f, ArtKit::hex(0xCFD8DC)}}));
    c.strokeCircle(o, 22, 4, ArtKit::hex(0xE53935));
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6.0f;
        c.line({o.x + 15 * std::cos(a), o.y + 15 * std::sin(a)},
               {o.x + 18 * std::cos(a), o.y + 18 * std::sin(a)}, 1.5f, ArtKit::hex(0x455A64));
    }
    // A red slice of the time gone, and the hand.
    std::vector<Vector2> slice{o};
    for (int i = 0; i <= 12; ++i) {
        const float a = -kPi / 2.0f + static_cast<float>(i) * (kPi * 0.6f) / 12.0f;
        slice.push_back({o.x + 14 * std::cos(a), o.y + 14 * std::sin(a)});
    }
    c.fillPolygon(slice, ArtKit::hex(0xEF5350, 0.55f));
    c.line(o, {o.x, o.y - 15}, 3, ArtKit::hex(0x263238));
    c.fillCircle(o, 3, ArtKit::hex(0x263238));
    return p;
}

// A ribbon for a big message: a dark middle between two ends in the accent colour, with a rim.
// The ends (48 pixels) stay as drawn when the ribbon is stretched.
void ribbon(Canvas2D& c, std::uint32_t accent, std::uint32_t middle) {
    softShadow(c);
    c.fillRoundedRect(4, 8, 248, 80, 18, ArtKit::hex(middle, 0.97f));
    c.clearShadow();
    c.fillRoundedRect(6, 10, 244, 30, 14, ArtKit::hex(0xFFFFFF, 0.08f));
    const Color edge = ArtKit::hex(accent);
    c.fillRoundedRect(4, 8, 248, 8, 4, edge);
    c.fillRoundedRect(4, 80, 248, 8, 4, edge);
}

// The goal: red ribbon, hazard stripes on both ends.
Picture warningBanner() {
    Picture p(256, 96);
    Canvas2D c(p);
    ribbon(c, 0xFF1744, 0x2A0508);
    for (float left : {8.0f, 208.0f}) {
        c.fillRoundedRect(left, 18, 40, 60, 6, ArtKit::hex(0xFFC400));
        for (float x = left - 30.0f; x < left + 40.0f; x += 16.0f) {
            const float x0 = std::max(x, left);
            const float x1 = std::min(x + 8.0f, left + 40.0f);
            if (x1 <= x0) {
                continue;
            }
            // Diagonal stripes, clipped to the end plate.
            std::vector<Vector2> stripe;
            const float t0 = x0 - x;
            const float t1 = x1 - x;
            stripe = {{x0, 78 - t0 * 1.5f}, {x1, 78 - t1 * 1.5f}, {x1, 18}, {x0, 18}};
            for (Vector2& v : stripe) {
                v.y = std::clamp(v.y, 18.0f, 78.0f);
            }
            c.fillPolygon(stripe, ArtKit::hex(0x212121, 0.85f));
        }
        c.strokeRoundedRect(left, 18, 40, 60, 6, 2, ArtKit::hex(0x000000, 0.35f));
    }
    return p;
}

// The stage clear: gold ribbon, a star on both ends.
Picture clearBanner() {
    Picture p(256, 96);
    Canvas2D c(p);
    ribbon(c, 0xFFD54F, 0x1A1404);
    for (float cx : {28.0f, 228.0f}) {
        softShadow(c);
        c.fillPolygon(ArtKit::star({cx, 48}, 22, 9, 5), ArtKit::hex(0xFFFFFF));
        c.clearShadow();
        c.fillPolygon(
            ArtKit::star({cx, 48}, 18, 7.5f, 5),
            Paint::linear({0, 30}, {0, 66}, {{0.0f, ArtKit::hex(0xFFF59D)}, {1.0f, ArtKit::hex(0xFF8F00)}}));
    }
    return p;
}

// A dark glass pill with a red rim behind the countdown.
Picture timerPlate() {
    Picture p(128, 80);
    Canvas2D c(p);
    softShadow(c);
    c.fillRoundedRect(4, 4, 120, 70, 30, ArtKit::hex(0x12060A, 0.85f));
    c.clearShadow();
    c.fillRoundedRect(8, 8, 112, 26, 16, ArtKit::hex(0xFFFFFF, 0.08f));
    c.strokeRoundedRect(5, 5, 118, 68, 29, 3, ArtKit::hex(0xFF5252, 0.95f));
    return p;
}

}  // namespace

void StageHudPictures::registerAll() {
    using engine::Pictures;
    Pictures::registerGenerator(ArtNames::kHudStagePlate, stagePlate);
    Pictures::registerGenerator(ArtNames::kHudProgressTrack, progressTrack);
    Pictures::registerGenerator(ArtNames::kHudProgressFill, progressFill);
    Pictures::registerGenerator(ArtNames::kHudFlag, flag);
    Pictures::registerGenerator(ArtNames::kHudTimer, timer);
    Pictures::registerGenerator(ArtNames::kHudTimerPlate, timerPlate);
    Pictures::registerGenerator(ArtNames::kHudBannerWarning, warningBanner);
    Pictures::registerGenerator(ArtNames::kHudBannerClear, clearBanner);
}
