/*
 * Holds a colour as four floats and does arithmetic, blending and comparison on it channel by
 * channel, alpha included. Nothing in the arithmetic clamps, so sums and products may leave 0 to 1
 * and stay there until a conversion to Color32 limits them. The small operations are inline here,
 * while the hue conversions and the text form are defined out of line.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

// Only declared here, because Color32.h includes this header and needs Color complete first.
struct Color32;

// A colour of four floats, normally 0 to 1. == is approximate (squared distance below 1e-10).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so Color() is solid black, whereas a default Color32 has alpha 0.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float pr, float pg, float pb, float pa = 1.0f) : r(pr), g(pg), b(pb), a(pa) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The warm yellow of common game engines, not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Limits t to 0..1, so the result never goes past x or y; lerpUnclamped extrapolates instead.
    static Color lerp(const Color& x, const Color& y, float t) {
        return lerpUnclamped(x, y, Mathf::clamp01(t));
    }
    static Color lerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Hue, saturation and value, each 0 to 1.
    static void rgbToHsv(const Color& c, float& h, float& s, float& v);
    // The hue wraps round, so 1.25 acts as 0.25; s and v are used as given, and alpha is 1.
    static Color hsvToRgb(float h, float s, float v);

    // The weights add up to 1, so white gives 1 and a grey keeps its level; alpha plays no part.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return Mathf::max(Mathf::max(r, g), b); }
    // The same colour with alpha replaced.
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    // 0, 1 and 2 pick r, g and b; every other index, negative ones too, gives alpha.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    Color32 toColor32() const;

    // "RGBA(1.000, 1.000, 1.000, 1.000)"
    std::string toString() const;
};

inline Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
inline Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
inline Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Alpha is scaled along with the colour; follow with withAlpha to dim a colour without making it
// more transparent.
inline Color operator*(const Color& x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
}
inline Color operator*(float d, const Color& x) {
    return x * d;
}
inline Color operator/(const Color& x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
}
inline bool operator==(const Color& x, const Color& y) {
    const Color d = x - y;
    // A gap of 0.000009 in one channel still counts as equal, one of 0.00002 does not. Closeness
    // does not chain from colour to colour, and a NaN channel makes a colour unequal even to
    // itself.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
}
inline bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

std::ostream& operator<<(std::ostream& os, const Color& c);

}  // namespace engine
