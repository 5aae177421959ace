/*
 * Implements the longer Vector3 operations: turning one direction into another, stepping,
 * measuring angles, projecting and formatting. Tests for zero or short input come before the
 * divisions they protect. Angles are worked out in radians and returned in degrees.
 */
#include "engine/math/Vector3.h"

#include <ostream>

#include "engine/math/MathText.h"

namespace engine {

Vector3 Vector3::slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::clamp01(t);
    const float ma = a.magnitude();
    const float mb = b.magnitude();
    // A vector this short has no usable direction, so the blend is a straight line.
    if (ma < 1e-5f || mb < 1e-5f) {
        return lerpUnclamped(a, b, t);
    }
    const Vector3 na = a / ma;
    const Vector3 nb = b / mb;
    const float d = Mathf::clamp(dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(d);
    // Length and direction are blended separately: (2, 0, 0) to (0, 4, 0) at t = 0.5 turns 45
    // degrees with length 3, giving about (2.12, 2.12, 0).
    const float length = ma + (mb - ma) * t;
    if (theta < 1e-5f) {
        return lerpUnclamped(na, nb, t).normalized() * length;
    }
    Vector3 axis = cross(na, nb);
    // In the fallback, right is used unless na lies mostly along x, so the chosen cross product
    // has a length of at least about 0.43.
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: turn about any axis perpendicular to a.
        axis = cross(na, std::fabs(na.x) < 0.9f ? right() : up());
    }
    axis.normalize();
    // Rodrigues' rotation of na about axis by theta * t.
    const float angleT = theta * t;
    const float c = std::cos(angleT);
    const float s = std::sin(angleT);
    const Vector3 rotated = na * c + cross(axis, na) * s + axis * (dot(axis, na) * (1.0f - c));
    return rotated * length;
}

Vector3 Vector3::moveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // The zero test protects the division by dist. Reaching target returns it exactly, with no
    // rounding left over from the step.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

float Vector3::angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Keeps acos within its domain when rounding lifts the cosine of parallel vectors above 1.
    const float d = Mathf::clamp(dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(d) * Mathf::rad2Deg;
}

float Vector3::signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign of the dot product is used, so axis need not be unit length. When axis is
    // perpendicular to the cross product, the result depends on Mathf::sign(0).
    return angle(from, to) * Mathf::sign(dot(axis, cross(from, to)));
}

Vector3 Vector3::project(const Vector3& v, const Vector3& onNormal) {
    const float sq = onNormal.sqrMagnitude();
    if (sq < Mathf::epsilon) {
        return zero();
    }
    // Dividing by the squared length lets onNormal have any length above the cutoff: (3, 4, 0)
    // onto (2, 0, 0) gives 6 / 4 = 1.5, so (3, 0, 0).
    return onNormal * (dot(v, onNormal) / sq);
}

Vector3 Vector3::projectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // A near-zero planeNormal projects to zero, which leaves v unchanged.
    return v - project(v, planeNormal);
}

Vector3 Vector3::reflect(const Vector3& direction, const Vector3& normal) {
    // Needs a unit normal, since nothing here divides by its length.
    return normal * (-2.0f * dot(normal, direction)) + direction;
}

Vector3 Vector3::clampMagnitude(const Vector3& v, float maxLength) {
    const float sq = v.sqrMagnitude();
    // Comparing squares skips the square root for vectors already short enough.
    if (sq > maxLength * maxLength) {
        return v / std::sqrt(sq) * maxLength;
    }
    return v;
}

std::string Vector3::toString() const {
    return "(" + detail::formatFixed(x, 2) + ", " + detail::formatFixed(y, 2) + ", " +
           detail::formatFixed(z, 2) + ")";
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << v.toString();
}

}  // namespace engine
