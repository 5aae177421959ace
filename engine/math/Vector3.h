/*
 * Defines the 3D value type that positions, directions and axes are expressed in, with its cheap
 * arithmetic inline. Operators return new values, while the compound forms change the object in
 * place. Magnitude, distance and normalized share sqrMagnitude, and the clamped lerp passes on to
 * the unclamped one. The axis constants and cross agree on the same handedness, which rotation
 * code such as Quaternion::lookRotation relies on.
 */
#pragma once

#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// A 3D vector of floats: x right, y up, z forward (left-handed). == is approximate (squared
// distance below 1e-10).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float px, float py, float pz) : x(px), y(py), z(pz) {}
    // z keeps its default initialiser of 0.
    constexpr Vector3(float px, float py) : x(px), y(py) {}
    // z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Prefer this for comparing lengths: it needs no square root, but compare it with a squared
    // limit.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector; vectors shorter than 1e-5 give zero.
    Vector3 normalized() const {
        const float m = magnitude();
        // Dividing by a length near zero would give huge or NaN components, so short input becomes
        // zero(). Quaternion::lookRotation and fromToRotation detect a missing direction through
        // that result.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
    }
    // Input below the cutoff loses its value here and becomes zero.
    void normalize() { *this = normalized(); }

    // Index 0 is x and 1 is y; every other value, negatives included, reaches z without a check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    static float dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: right x up gives forward (0, 0, 1), and up x right gives back. The result is
    // perpendicular to both inputs, and zero when they are parallel. Its length is the product of
    // both lengths and the sine of the angle between them.
    static Vector3 cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    // t below 0 gives a and t above 1 gives b, up to rounding.
    static Vector3 lerp(const Vector3& a, const Vector3& b, float t) {
        return lerpUnclamped(a, b, Mathf::clamp01(t));
    }
    // Each component moves on its own along a straight line, so two unit vectors blend to
    // something shorter: (1, 0, 0) and (0, 1, 0) at 0.5 give length 0.7071. Use slerp to keep the
    // length.
    static Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Spherical interpolation of directions (magnitudes are lerped).
    static Vector3 slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Unsigned angle in degrees (0 to 180); 0 when either vector is (nearly) zero.
    static float angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, signed by the side of axis the rotation from -> to turns around.
    static float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 project(const Vector3& v, const Vector3& onNormal);
    static Vector3 projectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 reflect(const Vector3& direction, const Vector3& normal);
    static Vector3 clampMagnitude(const Vector3& v, float maxLength);
    // Component-wise product; operator* in this header takes only a float as the other factor.
    static Vector3 scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Each component is chosen separately, so the result may equal neither input: (1, 5, 0) and
    // (3, 2, 0) give (1, 2, 0). With max this yields the corners of a bounding box.
    static Vector3 min(const Vector3& a, const Vector3& b) {
        return {Mathf::min(a.x, b.x), Mathf::min(a.y, b.y), Mathf::min(a.z, b.z)};
    }
    static Vector3 max(const Vector3& a, const Vector3& b) {
        return {Mathf::max(a.x, b.x), Mathf::max(a.y, b.y), Mathf::max(a.z, b.z)};
    }

    // "(1.00, 2.00, 3.00)"
    std::string toString() const;

    Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    // d is a copy, so dividing a vector by its own component works: (2, 4, 6) /= x gives (1, 2,
    // 3). A reference would change after the first line.
    Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }
};

inline Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
inline Vector3 operator*(const Vector3& a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
inline Vector3 operator*(float d, const Vector3& a) {
    return {a.x * d, a.y * d, a.z * d};
}
// No check for zero; callers such as slerp and moveTowards test the length first.
inline Vector3 operator/(const Vector3& a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
// The tolerance is absolute, about 1e-5 in distance. For large coordinates, where neighbouring
// floats lie further apart than that, it amounts to exact equality.
inline bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < 9.99999944e-11f;
}
inline bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Vector3& v);

}  // namespace engine
