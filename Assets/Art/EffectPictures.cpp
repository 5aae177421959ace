/*
 * Draws the missile, its flame, the explosion frames, a spark and a smoke puff out of plain shapes
 * and gradients. A generator makes its own Picture, paints on it through a Canvas2D from the back
 * layer to the front, and returns it. Nothing is shared between calls, which matters because
 * GameArt has these names drawn on worker threads. The explosion's smoke and fire and the whole
 * puff are built from blob(), and registerAll() ties the generators to their names.
 */
#include "Assets/Art/EffectPictures.h"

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

Picture missile() {
    Picture p(40, 112);
    Canvas2D c(p);
    const Color red = ArtKit::hex(0xE53935);
    // Rear fins.
    ArtKit::groundShadow(c, 0.6f);
    c.fillPolygon({{13, 78}, {3, 100}, {3, 106}, {14, 98}}, red);
    c.fillPolygon({{27, 78}, {37, 100}, {37, 106}, {26, 98}}, red);
    // Body.
    c.fillRoundedRect(12, 22, 16, 80, 4,
                      ArtKit::barrel(12, 28, ArtKit::hex(0x78909C), ArtKit::hex(0xECEFF1)));
    // The fins and body above are painted with the ground shadow on. From here it is off, so the
    // nose, bands and nozzle cast none onto the body they lie on.
    c.clearShadow();
    // Nose cone.
    c.fillShape(
        [](float x, float y) {
            // A pointed arch from y 4 to 24.
            const float t = std::clamp((y - 4.0f) / 20.0f, 0.0f, 1.0f);
            // The square root rounds the arch: at y 9, t is 0.25 and the half width 4; at y 24 it
            // is 8, the body's own half width, so the sides meet flush. The result is negative
            // inside the shape. The clamp on t also keeps the root from a negative number above
            // the tip.
            const float half = 8.0f * std::sqrt(t);
            return std::max(std::abs(x - 20.0f) - half, std::max(4.0f - y, y - 25.0f));
        },
        {11, 3}, {29, 26}, ArtKit::barrel(12, 28, ArtKit::hex(0xB71C1C), ArtKit::hex(0xFF5252)));
    // Bands, centre fin, nozzle.
    c.fillRoundedRect(12, 30, 16, 4, 0, ArtKit::hex(0xFFC107));
    c.fillRoundedRect(12, 84, 16, 3, 0, ArtKit::hex(0x37474F));
    c.fillRoundedRect(18, 80, 4, 24, 2, ArtKit::shade(red, 0.8f));
    c.fillRoundedRect(14, 102, 12, 7, 2, ArtKit::hex(0x455A64));
    c.line({16, 36}, {16, 80}, 1.5f, ArtKit::withAlpha(Color::white(), 0.7f));
    return p;
}

// The exhaust flame, from the nozzle (top) trailing down.
Picture missileFlame() {
    Picture p(40, 64);
    Canvas2D c(p);
    // Both gradients are centred near the top, above the middle of their ellipses, so the flame is
    // brightest at the nozzle and dies away downwards.
    c.fillEllipse({20, 26}, 18, 30,
                  Paint::radial({20, 8}, 56,
                                {{0.0f, ArtKit::hex(0xFFD54F, 0.9f)},
                                 {0.5f, ArtKit::hex(0xFF6D00, 0.55f)},
                                 {1.0f, ArtKit::hex(0xD50000, 0.0f)}}));
    c.fillEllipse({20, 18}, 8, 18,
                  Paint::radial({20, 4}, 30,
                                {{0.0f, ArtKit::hex(0xFFFFFF, 1.0f)},
                                 {0.6f, ArtKit::hex(0xFFF59D, 0.8f)},
                                 {1.0f, ArtKit::hex(0xFFAB00, 0.0f)}}));
    return p;
}

// One soft blob of fire or smoke: full in the middle, fading to nothing at its rim.
void blob(Canvas2D& c, Vector2 o, float r, const Color& inner, const Color& outer, float alpha) {
    // Skips blobs too small to see, and also a zero or negative radius, which a caller may reach
    // by subtraction as explosion() does.
    if (r <= 0.5f) {
        return;
    }
    c.fillCircle(o, r,
                 Paint::radial(o, r,
                               {{0.0f, ArtKit::withAlpha(inner, alpha)},
                                {0.5f, ArtKit::withAlpha(ArtKit::mix(inner, outer, 0.6f), alpha * 0.9f)},
                                {0.8f, ArtKit::withAlpha(outer, alpha * 0.55f)},
                                {1.0f, ArtKit::withAlpha(outer, 0.0f)}}));
}

// Frame 0 is the white flash; then a fireball grows, breaks into flames and smoke, and fades.
Picture explosion(int frame) {
    Picture p(160, 160);
    Canvas2D c(p);
    const Vector2 o(80, 80);
    // Runs from 0 at frame 0 to 1 at frame 5. The frame must lie in 0 to 5, as it also indexes the
    // six entries of fireByFrame.
    const float t = static_cast<float>(frame) / 5.0f;
    const Color yellow = ArtKit::hex(0xFFF176);
    const Color orange = ArtKit::hex(0xFF6D00);
    const Color red = ArtKit::hex(0xC62828);
    const Color smoke = ArtKit::hex(0x5D5D66);
    const Color smokeLight = ArtKit::hex(0x9E9EA8);
    if (frame == 0) {
        c.fillCircle(o, 72, ArtKit::glow(o, 72, ArtKit::hex(0xFFE082), 0.9f));
        c.fillPolygon(ArtKit::star(o, 64, 18, 8, 0.2f), ArtKit::hex(0xFFFDE7, 0.9f));
        c.fillCircle(o, 26, Color::white());
        return p;
    }
    // Smoke ring grows outward and thins.
    const float smokeAlpha = frame <= 2 ? 0.7f : (frame == 5 ? 0.6f : 0.95f);
    const float ring = 18.0f + 34.0f * t;
    for (int i = 0; i < 9; ++i) {
        // The angle's jitter depends on the frame, so the smoke churns. Distance and size hash
        // only the puff's index, so a puff keeps its share of the ring while that grows from 24.8
        // at frame 1 to 52 at frame 5.
        const float a = static_cast<float>(i) * 2.0f * kPi / 9.0f + 0.3f * ArtKit::hash(i, frame, 3);
        const float d = ring * (0.8f + 0.3f * ArtKit::hash(i, 2, 5));
        const float r = (20.0f + 18.0f * t) * (0.8f + 0.4f * ArtKit::hash(i, 3, 5));
        // Capping the radius at 76 - d holds the rim within 76 of the centre, inside the picture's
        // 80: a puff 50 out gets at most 26.
        blob(c, {o.x + d * std::cos(a), o.y + d * std::sin(a)}, std::min(r, 76.0f - d), smokeLight, smoke,
             smokeAlpha);
    }
    // Fire shrinks after frame 2.
    const float fireByFrame[] = {0.0f, 46.0f, 58.0f, 44.0f, 24.0f, 0.0f};
    const float fire = fireByFrame[frame];
    if (fire > 4.0f) {
        for (int i = 0; i < 10; ++i) {
            const float a = static_cast<float>(i) * 2.0f * kPi / 10.0f + ArtKit::hash(i, frame, 9);
            const float d = fire * (0.3f + 0.35f * ArtKit::hash(i, 1, 9));
            blob(c, {o.x + d * std::cos(a), o.y + d * std::sin(a)},
                 fire * (0.38f + 0.25f * ArtKit::hash(i, 5, 9)), orange, red, 0.95f);
        }
        blob(c, o, fire * 0.8f, yellow, orange, 1.0f);
        if (frame <= 2) {
            c.fillCircle(o, fire * 0.4f, ArtKit::glow(o, fire * 0.4f, Color::white(), 1.0f));
        }
    }
    // Flying sparks in the early frames.
    if (frame <= 3) {
        for (int i = 0; i < 10; ++i) {
            // No frame in this hash: a spark keeps its angle and flies out in a straight line. Its
            // alpha falls from 0.7 at frame 1 to 0.3 at frame 3.
            const float a = static_cast<float>(i) * 2.0f * kPi / 10.0f + ArtKit::hash(i, 7, 11);
            const float d = 40.0f + 34.0f * t + 8.0f * ArtKit::hash(i, 8, 11);
            const Vector2 q(o.x + d * std::cos(a), o.y + d * std::sin(a));
            const Vector2 back(o.x + (d - 10) * std::cos(a), o.y + (d - 10) * std::sin(a));
            c.line(back, q, 2.5f, ArtKit::hex(0xFFE082, 0.9f - 0.2f * static_cast<float>(frame)));
        }
    }
    return p;
}

Picture spark() {
    Picture p(32, 32);
    Canvas2D c(p);
    const Vector2 o(16, 16);
    c.fillCircle(o, 15, ArtKit::glow(o, 15, Color::white(), 0.9f));
    // Two thin ellipses, one lying and one standing, cross into a four-pointed star. Their reach
    // of 15 leaves a pixel free at the picture's edge.
    ArtKit::fillRotatedEllipse(c, o, 15, 1.6f, 0.0f, ArtKit::withAlpha(Color::white(), 0.9f));
    ArtKit::fillRotatedEllipse(c, o, 1.6f, 15, 0.0f, ArtKit::withAlpha(Color::white(), 0.9f));
    c.fillCircle(o, 4, Color::white());
    return p;
}

Picture smokePuff() {
    Picture p(64, 64);
    Canvas2D c(p);
    const Color light = ArtKit::hex(0xF5F5F5);
    const Color grey = ArtKit::hex(0xBDBDBD);
    // The three overlap into one uneven cloud. Their rims stay between 6 and 59 of the 64 pixels,
    // so no soft edge is cut off.
    blob(c, {26, 30}, 20, light, grey, 0.75f);
    blob(c, {40, 28}, 18, light, grey, 0.7f);
    blob(c, {33, 40}, 19, light, grey, 0.7f);
    return p;
}

}  // namespace

void EffectPictures::registerAll() {
    using engine::Pictures;
    Pictures::registerGenerator(ArtNames::kMissile, missile);
    Pictures::registerGenerator(ArtNames::kMissileFlame, missileFlame);
    for (int i = 0; i < ArtNames::kExplosionFrameCount; ++i) {
        // The index is captured by value, because the generator runs after this loop has ended.
        Pictures::registerGenerator(ArtNames::kExplosionFrames[i], [i] { return explosion(i); });
    }
    Pictures::registerGenerator(ArtNames::kSpark, spark);
    Pictures::registerGenerator(ArtNames::kSmokePuff, smokePuff);
}
