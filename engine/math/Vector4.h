/*
 * Defines a plain four-component value type that converts implicitly from Vector3 and Color, and
 * back through xyz and toColor. Its arithmetic treats w like the other three components, so
 * lengths, dot products and comparisons include it.
 */
#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 4D vector of floats (shader parameters, colours as vectors). == is approximate.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}
    // w is 0 unless given, also in implicit conversions, so pass 1 where a matrix translation
    // should apply.
    constexpr Vector4(const Vector3& v, float pw = 0.0f) : x(v.x), y(v.y), z(v.z), w(pw) {}  // NOLINT
    // Channels map r, g, b, a to x, y, z, w with no clamping or rescaling.
    constexpr Vector4(const Color& c) : x(c.r), y(c.g), z(c.b), w(c.a) {}                    // NOLINT

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Drops w without dividing by it.
    Vector3 xyz() const { return {x, y, z}; }
    Color toColor() const { return {x, y, z, w}; }

    static float dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Vector4 lerp(const Vector4& a, const Vector4& b, float t) {
        // t is limited here, so lerp cannot extrapolate.
        t = Mathf::clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
};

inline Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
inline Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
// w counts too: (1, 2, 3, 0) and (1, 2, 3, 1) differ.
inline bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).sqrMagnitude() < 9.99999944e-11f;
}
inline bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

}  // namespace engine
