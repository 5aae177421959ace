#pragma once

#include <cmath>
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z, w). Angles are in degrees. Euler angles apply z
// first, then x, then y, all about the parent's axes: euler(x, y, z) = qy * qx * qz.
// == is approximate: the dot product is above 1 - 1e-6 (q and -q compare unequal).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion euler(float xDeg, float yDeg, float zDeg);
    static Quaternion euler(const Vector3& degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    // The euler angles that give this rotation, each in [0, 360).
    Vector3 eulerAngles() const;

    // Rotation of angleDeg about axis (normalised here); a zero axis gives the identity.
    static Quaternion angleAxis(float angleDeg, const Vector3& axis);
    // Writes the angle in degrees and the unit axis of this rotation.
    void toAngleAxis(float& angleDeg, Vector3& axis) const;
    // Rotation whose forward (z) looks along forward and whose up is as close to up as possible.
    // A zero forward gives the identity; a forward parallel to up turns forward by the shortest arc.
    static Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // The shortest rotation taking direction from to direction to.
    static Quaternion fromToRotation(const Vector3& from, const Vector3& to);
    // Turns from toward to by at most maxDegreesDelta (a negative delta turns away).
    static Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion slerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter way.
    static Quaternion lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion lerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

    static float dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations (0 to 180).
    static float angle(const Quaternion& a, const Quaternion& b);
    static Quaternion inverse(const Quaternion& q);
    // Unit quaternion; a (nearly) zero one gives the identity.
    static Quaternion normalize(const Quaternion& q);
    Quaternion normalized() const { return normalize(*this); }

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    // "(0.00000, 0.00000, 0.00000, 1.00000)"
    std::string toString() const;
};

// Inline: the physics write-back and every world rotation below a parent normalise once per change.
inline Quaternion Quaternion::normalize(const Quaternion& q) {
    const float mag = std::sqrt(dot(q, q));
    if (mag < Mathf::epsilon * 8.0f || !std::isfinite(mag)) {
        return identity();
    }
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

// lhs * rhs applies rhs first, then lhs.
inline Quaternion operator*(const Quaternion& l, const Quaternion& r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}
// Rotates the vector.
Vector3 operator*(const Quaternion& q, const Vector3& v);
inline bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::dot(a, b) > 1.0f - 1e-6f;
}
inline bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q);

}  // namespace engine
