/*
 * Builds colours, gradient paints, corner lists and noise values for drawing code, and keeps no
 * state of its own. The colour helpers feed the gradients, and the gradients and corner lists go
 * back to the caller to be filled on a canvas. For noise, hash gives a value per lattice point,
 * valueNoise blends four of them for a single position, and noiseMap sums whole octaves through
 * addNoiseOctave.
 */
#include "Assets/Art/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/picture/Canvas2D.h"
#include "engine/picture/Picture.h"

using engine::Canvas2D;
using engine::Color;
using engine::Paint;
using engine::Vector2;

// Bits above the lowest 24 are masked off, so opacity comes from alpha alone. For example 0xFF8000
// gives 1.0, 0.502, 0.0.
Color ArtKit::hex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Blends alpha along with the channels. t is not clamped, so values outside 0..1 run past a or b.
Color ArtKit::mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A factor above 1 lightens until a channel reaches its limit: 0.8 times 1.5 is held at 1.0, which
// can shift the hue.
Color ArtKit::shade(const Color& c, float f) {
    return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f),
            c.a};
}

Color ArtKit::withAlpha(const Color& c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

// Draws nothing itself: it sets shadow state on the canvas, which the caller clears or replaces
// once the shadowed shapes are done. The opacity does not follow scale.
void ArtKit::groundShadow(Canvas2D& canvas, float scale) {
    canvas.setShadow(Vector2(3.0f * scale, 5.0f * scale), 6.0f * scale, Color(0.0f, 0.0f, 0.0f, 0.38f));
}

Paint ArtKit::vertical(float y0, float y1, const Color& top, const Color& bottom) {
    return Paint::linear({0.0f, y0}, {0.0f, y1}, {{0.0f, top}, {1.0f, bottom}});
}

// The highlight, a quarter of the way to white, sits left of the middle to match light from the
// top left: from x 0 to 100 it peaks at 42.
Paint ArtKit::barrel(float x0, float x1, const Color& edge, const Color& centre) {
    return Paint::linear({x0, 0.0f}, {x1, 0.0f},
                         {{0.0f, edge},
                          {0.28f, centre},
                          {0.42f, mix(centre, Color::white(), 0.25f)},
                          {0.72f, centre},
                          {1.0f, edge}});
}

// The colour's own alpha is ignored. A coreAlpha of 0.8 falls to 0.44 at 35% of the radius and
// 0.144 at 70%, then to 0 at the rim.
Paint ArtKit::glow(Vector2 centre, float radius, const Color& colour, float coreAlpha) {
    return Paint::radial(centre, radius,
                         {{0.0f, withAlpha(colour, coreAlpha)},
                          {0.35f, withAlpha(colour, coreAlpha * 0.55f)},
                          {0.7f, withAlpha(colour, coreAlpha * 0.18f)},
                          {1.0f, withAlpha(colour, 0.0f)}});
}

void ArtKit::fillRotatedEllipse(Canvas2D& canvas, Vector2 centre, float rx, float ry, float radians,
                                const Paint& paint) {
    // Both radii are divisors in the shape function below.
    if (rx <= 0.0f || ry <= 0.0f) {
        return;
    }
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float scale = std::min(rx, ry);
    // The larger radius bounds the ellipse at whatever angle it is turned.
    const float reach = std::max(rx, ry);
    canvas.fillShape(
        [=](float x, float y) {
            const float dx = x - centre.x;
            const float dy = y - centre.y;
            // Turns the point back by the angle into the ellipse's own axes, where the outline
            // becomes the unit circle.
            const float u = (dx * c + dy * s) / rx;
            const float v = (-dx * s + dy * c) / ry;
            // Negative inside, zero on the outline. Scaling by the smaller radius gives roughly
            // pixels: exact for a circle, too small along the long axis. With radii 20 and 10, a
            // point 22 out on the long axis yields 1, not 2.
            return (std::sqrt(u * u + v * v) - 1.0f) * scale;
        },
        centre - Vector2(reach, reach), centre + Vector2(reach, reach), paint);
}

// Returns steps + 1 points, both ends included; steps must be at least 1 because it divides.
std::vector<Vector2> ArtKit::arc(Vector2 centre, float radius, float from, float to, int steps) {
    std::vector<Vector2> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

std::vector<Vector2> ArtKit::star(Vector2 centre, float outer, float inner, int points, float turnRadians) {
    std::vector<Vector2> out;
    const float step = std::numbers::pi_v<float> / static_cast<float>(points);
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        // The quarter turn back puts the first tip straight up, as y grows down. Five points give
        // ten corners 36 degrees apart, tips on the even ones.
        const float a = turnRadians - std::numbers::pi_v<float> / 2.0f + step * static_cast<float>(i);
        out.emplace_back(centre.x + r * std::cos(a), centre.y + r * std::sin(a));
    }
    return out;
}

std::vector<Vector2> ArtKit::heart(Vector2 centre, float size) {
    std::vector<Vector2> out;
    // The curve below spans 32 units across, so dividing by 34 leaves the heart slightly narrower
    // than size.
    const float k = size / 34.0f;
    for (int i = 0; i < 40; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 40.0f;
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve runs from about -17 to 12 in y, so adding 2.5 centres it; the minus turns it
        // upright on a canvas whose y grows down.
        out.emplace_back(centre.x + x * k, centre.y - (y + 2.5f) * k);
    }
    return out;
}

// Unlike star, the first corner lies to the right at zero turn; pass minus half pi to have it
// straight up.
std::vector<Vector2> ArtKit::regular(Vector2 centre, float radius, int sides, float turnRadians) {
    std::vector<Vector2> out;
    for (int i = 0; i < sides; ++i) {
        const float a = turnRadians +
                        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        out.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return out;
}

float ArtKit::hash(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps on overflow, so negative coordinates and large products are well
    // defined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // A float holds 24 bits exactly, and the divisor is the largest such value, so the result can
    // reach 1.0 itself.
    return static_cast<float>(h & 0xFFFFFFu) / 16777215.0f;
}

// cellSize must not be zero and period must be positive, since both divide.
float ArtKit::valueNoise(float x, float y, float cellSize, int period, std::uint32_t seed) {
    const float fx = x / cellSize;
    const float fy = y / cellSize;
    // floor keeps the fraction in 0..1 left of the origin: -0.25 falls in cell -1 with fraction
    // 0.75.
    const int ix = static_cast<int>(std::floor(fx));
    const int iy = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(ix);
    const float ty = fy - static_cast<float>(iy);
    // Smoothing flattens the slope at the cell borders, which hides creases along the lattice:
    // 0.25 becomes about 0.156.
    const float sx = tx * tx * (3.0f - 2.0f * tx);
    const float sy = ty * ty * (3.0f - 2.0f * ty);
    // The remainder keeps the sign of v, so the period is added first: -1 with period 4 gives 3.
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    const float a = hash(wrap(ix), wrap(iy), seed);
    const float b = hash(wrap(ix + 1), wrap(iy), seed);
    const float c = hash(wrap(ix), wrap(iy + 1), seed);
    const float d = hash(wrap(ix + 1), wrap(iy + 1), seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

std::vector<float> ArtKit::noiseMap(int size, int period, std::uint32_t seed, int octaves) {
    std::vector<float> out(
        static_cast<std::size_t>(std::max(0, size)) * static_cast<std::size_t>(std::max(0, size)), 0.0f);
    // A size of zero or less gives an empty map; a bad period with a valid size gives all zeros.
    if (size <= 0 || period <= 0) {
        return out;
    }
    float amplitude = 1.0f;
    float total = 0.0f;
    for (int octave = 0; octave < std::max(1, octaves); ++octave) {
        // Doubling the period keeps a whole number of cells across the side, so each octave still
        // tiles. The lattice grows fourfold each time, and the shifted period must fit an int. The
        // changed seed gives each octave its own pattern.
        addNoiseOctave(out, size, period << octave, seed + static_cast<std::uint32_t>(octave), amplitude);
        total += amplitude;
        amplitude *= 0.5f;
    }
    for (float& v : out) {
        // Dividing by the summed amplitudes, 1.75 for three octaves, brings the values back to
        // 0..1.
        v /= total;
    }
    return out;
}

void ArtKit::addNoiseOctave(std::vector<float>& out, int size, int period, std::uint32_t seed,
                            float amplitude) {
    const float cell = static_cast<float>(size) / static_cast<float>(period);
    std::vector<float> lattice(static_cast<std::size_t>(period) * period);
    for (int y = 0; y < period; ++y) {
        for (int x = 0; x < period; ++x) {
            // Hashing each lattice point once here, instead of four times per pixel, is what makes
            // the map cheaper than valueNoise.
            lattice[static_cast<std::size_t>(y) * period + x] = hash(x, y, seed) * amplitude;
        }
    }
    // Per column: the lattice indices on both sides and the smoothed weight.
    std::vector<int> index(static_cast<std::size_t>(size));
    std::vector<int> next(static_cast<std::size_t>(size));
    std::vector<float> weight(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        const float f = static_cast<float>(i) / cell;
        const int k = static_cast<int>(f);
        const float t = f - static_cast<float>(k);
        index[static_cast<std::size_t>(i)] = k % period;
        // Wrapping the last cell to lattice index 0 makes opposite sides meet. With size 64 and
        // period 4 a cell is 16 pixels, so pixel 56 lies halfway between indices 3 and 0.
        next[static_cast<std::size_t>(i)] = (k + 1) % period;
        weight[static_cast<std::size_t>(i)] = t * t * (3.0f - 2.0f * t);
    }
    for (int y = 0; y < size; ++y) {
        // The map is square, so the tables built for columns serve the rows too.
        const float wy = weight[static_cast<std::size_t>(y)];
        const float* row0 = &lattice[static_cast<std::size_t>(index[static_cast<std::size_t>(y)]) * period];
        const float* row1 = &lattice[static_cast<std::size_t>(next[static_cast<std::size_t>(y)]) * period];
        float* dst = &out[static_cast<std::size_t>(y) * size];
        for (int x = 0; x < size; ++x) {
            const int x0 = index[static_cast<std::size_t>(x)];
            const int x1 = next[static_cast<std::size_t>(x)];
            const float wx = weight[static_cast<std::size_t>(x)];
            const float top = row0[x0] + (row0[x1] - row0[x0]) * wx;
            const float bottom = row1[x0] + (row1[x1] - row1[x0]) * wx;
            // Adds to what earlier octaves left, so out must start zeroed.
            dst[x] += top + (bottom - top) * wy;
        }
    }
}

engine::Picture ArtKit::glossyButton(std::uint32_t pLight, std::uint32_t pDark, std::uint32_t pEdge) {
    engine::Picture p(192, 80);
    engine::Canvas2D c(p);
    c.setShadow(engine::Vector2(0, 3), 4, engine::Color(0.0f, 0.0f, 0.0f, 0.45f));
    c.fillRoundedRect(4, 6, 184, 70, 28, hex(pEdge));
    // Cleared before the face and shine, or they would cast shadows onto the edge.
    c.clearShadow();
    // The face ends at y 68 and the edge at 76, leaving 8 pixels of edge showing below.
    c.fillRoundedRect(4, 4, 184, 64, 28,
                      engine::Paint::linear({0, 4}, {0, 68}, {{0.0f, hex(pLight)}, {1.0f, hex(pDark)}}));
    c.fillRoundedRect(14, 8, 164, 24, 14, hex(0xFFFFFF, 0.25f));
    return p;
}
