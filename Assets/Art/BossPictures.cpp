#include "Assets/Art/BossPictures.h"

#include <algorithm>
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

constexpr float kPi = std::numbers::pi_v<float>;

// A four-rotor armoured drone: dark octagonal hull, hazard chevrons, a red eye.
Picture standInBoss() {
    Picture p(192, 192);
    Canvas2D c(p);
    const Vector2 o(96, 96);
    const Color hull = ArtKit::hex(0x2B2F3A);
    const Color steel = ArtKit::hex(0x5C6475);
    // Rotor arms and discs.
    ArtKit::groundShadow(c);
    for (int i = 0; i < 4; ++i) {
        const float a = kPi / 4.0f + static_cast<float>(i) * kPi / 2.0f;
        const Vector2 tip(o.x + 62.0f * std::cos(a), o.y + 62.0f * std::sin(a));
        c.line(o, tip, 14, steel);
    }
    c.fillPolygon(ArtKit::regular(o, 52, 8, kPi / 8.0f), hull);
    c.clearShadow();
    for (int i = 0; i < 4; ++i) {
        const float a = kPi / 4.0f + static_cast<float>(i) * kPi / 2.0f;
        const Vector2 tip(o.x + 62.0f * std::cos(a), o.y + 62.0f * std::sin(a));
        c.fillCircle(tip, 28,
                     Paint::radial(tip, 28,
                                   {{0.0f, ArtKit::hex(0xB0BEC5, 0.15f)},
                                    {0.8f, ArtKit::hex(0xCFD8DC, 0.35f)},
                                    {1.0f, ArtKit::hex(0xECEFF1, 0.0f)}}));
        c.strokeCircle(tip, 25, 2, ArtKit::hex(0xECEFF1, 0.5f));
        c.fillCircle(tip, 7, ArtKit::hex(0x263238));
        c.line({tip.x - 24 * std::cos(a + 0.6f), tip.y - 24 * std::sin(a + 0.6f)},
               {tip.x + 24 * std::cos(a + 0.6f), tip.y + 24 * std::sin(a + 0.6f)}, 3,
               ArtKit::hex(0x90A4AE, 0.7f));
    }
    // Hull plating and hazard chevrons.
    c.fillPolygon(
        ArtKit::regular(o, 46, 8, kPi / 8.0f),
        Paint::linear({60, 50}, {132, 142}, {{0.0f, ArtKit::mix(hull, Color::white(), 0.2f)}, {1.0f, hull}}));
    for (int i = 0; i < 4; ++i) {
        const float x = 72.0f + 12.0f * static_cast<float>(i);
        c.fillPolygon({{x, 132}, {x + 8, 132}, {x + 14, 124}, {x + 6, 124}},
                      i % 2 == 0 ? ArtKit::hex(0xFFC400) : ArtKit::hex(0x111111));
        c.fillPolygon({{x, 60}, {x + 8, 60}, {x + 14, 68}, {x + 6, 68}},
                      i % 2 == 0 ? ArtKit::hex(0xFFC400) : ArtKit::hex(0x111111));
    }
    c.strokePolygon(ArtKit::regular(o, 46, 8, kPi / 8.0f), 2, ArtKit::hex(0x12151B));
    // The eye.
    c.fillCircle(o, 30, ArtKit::glow(o, 30, ArtKit::hex(0xFF1744), 0.6f));
    c.fillCircle(o, 15, ArtKit::hex(0x1A0000));
    c.fillCircle(
        o, 11,
        Paint::radial(
            {92, 92}, 12,
            {{0.0f, ArtKit::hex(0xFFCDD2)}, {0.4f, ArtKit::hex(0xFF1744)}, {1.0f, ArtKit::hex(0x8E0000)}}));
    return p;
}

// The boss missile: longer and darker than the field's, with hazard bands and a glowing seeker.
Picture bossMissile() {
    Picture p(48, 128);
    Canvas2D c(p);
    const Color fin = ArtKit::hex(0x7B1FA2);
    ArtKit::groundShadow(c, 0.6f);
    c.fillPolygon({{15, 86}, {3, 112}, {4, 120}, {17, 110}}, fin);
    c.fillPolygon({{33, 86}, {45, 112}, {44, 120}, {31, 110}}, fin);
    c.fillRoundedRect(14, 24, 20, 92, 5,
                      ArtKit::barrel(14, 34, ArtKit::hex(0x18141C), ArtKit::hex(0x6A5F78)));
    c.clearShadow();
    // Ogive nose with a red seeker.
    c.fillShape(
        [](float x, float y) {
            const float t = std::clamp((y - 3.0f) / 23.0f, 0.0f, 1.0f);
            const float half = 10.0f * std::sqrt(t);
            return std::max(std::abs(x - 24.0f) - half, std::max(3.0f - y, y - 27.0f));
        },
        {13, 2}, {35, 28}, ArtKit::barrel(14, 34, ArtKit::hex(0x212121), ArtKit::hex(0x616161)));
    c.fillCircle({24, 10}, 4.5f, ArtKit::glow({24, 10}, 4.5f, ArtKit::hex(0xFF1744), 1.0f));
    // Hazard bands.
    for (int i = 0; i < 4; ++i) {
        const float x = 14.0f + 5.0f * static_cast<float>(i);
        c.fillPolygon({{x, 36}, {x + 3, 36}, {x + 6, 44}, {x + 3, 44}}, ArtKit::hex(0xFFC400));
    }
    c.fillRoundedRect(14, 34, 20, 2, 0, ArtKit::hex(0xFFC400));
    c.fillRoundedRect(14, 44, 20, 2, 0, ArtKit::hex(0xFFC400));
    c.fillRoundedRect(21, 90, 6, 28, 2, ArtKit::shade(fin, 0.8f));
    c.fillRoundedRect(17, 116, 14, 8, 2, ArtKit::hex(0x263238));
    c.line({19, 50}, {19, 104}, 1.5f, ArtKit::withAlpha(Color::white(), 0.35f));
    return p;
}

}  // namespace

void BossPictures::registerAll() {
    engine::Pictures::registerGenerator(ArtNames::kBossStandIn, standInBoss);
    engine::Pictures::registerGenerator(ArtNames::kBossMissile, bossMissile);
}
