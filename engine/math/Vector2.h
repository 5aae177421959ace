/*
 * Defines a small 2D value type whose arithmetic is inline and passed by value. Lengths build on
 * sqrMagnitude, and normalized, distance and the approximate == go through it in turn. The clamped
 * lerp limits t and hands over to the unclamped one. Conversion to and from Vector3 is implicit,
 * so the two types mix in calls.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

// Only declared here, because Vector3.h includes this header and needs Vector2 complete.
struct Vector3;

// A 2D vector of floats. == is approximate (squared distance below 1e-10).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float px, float py) : x(px), y(py) {}
    // Drops z.
    Vector2(const Vector3& v);  // NOLINT(google-explicit-constructor): implicit as in game engines

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector; vectors shorter than 1e-5 give zero.
    Vector2 normalized() const {
        const float m = magnitude();
        // The cutoff avoids dividing by zero or blowing up rounding noise; callers can test the
        // result against zero().
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }
    // A vector that is too short is overwritten with zero, not left as it was.
    void normalize() { *this = normalized(); }

    // There is no range check: 0 is x, and every other index is y.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    static float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static Vector2 lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }
    // t outside 0 to 1 extrapolates: from 2 to 6 with t = 1.5 gives 8.
    static Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees (0 to 180); 0 when either vector is (nearly) zero.
    static float angle(Vector2 from, Vector2 to);
    // Angle in degrees, positive counter-clockwise.
    static float signedAngle(Vector2 from, Vector2 to);
    static Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 min(Vector2 a, Vector2 b) { return {Mathf::min(a.x, b.x), Mathf::min(a.y, b.y)}; }
    static Vector2 max(Vector2 a, Vector2 b) { return {Mathf::max(a.x, b.x), Mathf::max(a.y, b.y)}; }
    // A quarter turn counter-clockwise, length kept: (1, 0) becomes (0, 1).
    static Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // normal must have unit length, or the result is scaled wrongly. Direction (1, -1) on normal
    // (0, 1) gives f = 2 and the result (1, 1).
    static Vector2 reflect(Vector2 direction, Vector2 normal) {
        const float f = -2.0f * dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    static Vector2 clampMagnitude(Vector2 v, float maxLength);

    // "(1.00, 2.00)"
    std::string toString() const;

    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    // Division by zero is not caught; it yields infinities or NaN by the usual float rules.
    Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }
};

inline Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
// Multiplies component by component, like scale; use dot for the scalar product.
inline Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
inline Vector2 operator/(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}
inline Vector2 operator*(Vector2 a, float d) {
    return {a.x * d, a.y * d};
}
inline Vector2 operator*(float d, Vector2 a) {
    return {a.x * d, a.y * d};
}
inline Vector2 operator/(Vector2 a, float d) {
    return {a.x / d, a.y / d};
}
// Vectors less than about 1e-5 apart are equal. This is not transitive: x values 0, 0.000008 and
// 0.000016 match their neighbours, but the ends differ. It therefore does not suit hashing or
// sorting. A NaN component makes a vector unequal even to itself.
inline bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < 9.99999944e-11f;
}
inline bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& os, Vector2 v);

}  // namespace engine
