/*
 * Builds, blends, converts and applies rotations. Degrees are turned into half-angle radians,
 * computed in double and stored as float; eulerAngles goes back through rotation matrix entries.
 * lookRotation falls back on fromToRotation, which uses angleAxis for opposite directions, and
 * slerp and rotateTowards both end in slerpUnclamped. Inputs without a usable direction give the
 * identity. euler, angleAxis and inverse return their result without a normalising pass, while the
 * matrix and blending paths end in normalize.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <ostream>

#include "engine/math/MathText.h"

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330, while
// 750 becomes 30.
float wrapDegrees(double deg) {
    double d = std::fmod(deg, 360.0);
    if (d < 0.0) {
        d += 360.0;
    }
    auto f = static_cast<float>(d);
    // A tiny negative angle becomes 360 in float: fold it to 0.
    return f >= 360.0f ? 0.0f : f;
}

// Rotation matrix (row, column) with right, up and forward as its columns.
Quaternion fromMatrix(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
                      double m21, double m22) {
    // The four branches compute the same rotation but take the square root of a sum that stays
    // well above zero, so no division is by a tiny s. A half turn about y has diagonal (-1, 1, -1)
    // and trace -1: the m11 branch gives s = 4, qy = 1 and qw = 0.
    const double trace = m00 + m11 + m22;
    double qx = 0;
    double qy = 0;
    double qz = 0;
    double qw = 1;
    if (trace > 0.0) {
        const double s = 0.5 / std::sqrt(trace + 1.0);
        qw = 0.25 / s;
        qx = (m21 - m12) * s;
        qy = (m02 - m20) * s;
        qz = (m10 - m01) * s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = 2.0 * std::sqrt(1.0 + m00 - m11 - m22);
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = 2.0 * std::sqrt(1.0 + m11 - m00 - m22);
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = 2.0 * std::sqrt(1.0 + m22 - m00 - m11);
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::normalize(Quaternion(static_cast<float>(qx), static_cast<float>(qy),
                                            static_cast<float>(qz), static_cast<float>(qw)));
}

}  // namespace

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    // Quaternion components use half the rotation angle: euler(0, 90, 0) takes sin and cos of 45
    // degrees and gives (0, 0.7071, 0, 0.7071).
    const double hx = xDeg * kDeg2Rad * 0.5;
    const double hy = yDeg * kDeg2Rad * 0.5;
    const double hz = zDeg * kDeg2Rad * 0.5;
    const double sx = std::sin(hx);
    const double cx = std::cos(hx);
    const double sy = std::sin(hy);
    const double cy = std::cos(hy);
    const double sz = std::sin(hz);
    const double cz = std::cos(hz);
    // qy * qx * qz, expanded.
    const double qx = cy * sx * cz + sy * cx * sz;
    const double qy = sy * cx * cz - cy * sx * sz;
    const double qz = cy * cx * sz - sy * sx * cz;
    const double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Vector3 Quaternion::eulerAngles() const {
    // The matrix formulas below hold only for a unit quaternion.
    const Quaternion q = normalize(*this);
    const double qx = q.x;
    const double qy = q.y;
    const double qz = q.z;
    const double qw = q.w;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // R = Ry * Rx * Rz: m12 = -sin x, (m10, m11) = cos x (sin z, cos z), (m02, m22) = cos x (sin y, cos y).
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    // cosX is a square root, never negative, so x lands within 90 degrees of level before
    // wrapping. Other inputs come back as an equal rotation with different numbers: euler(100, 0,
    // 0) reads back as (80, 180, 180).
    const double ax = std::atan2(-m12, cosX);
    double ay = 0.0;
    double az = 0.0;
    if (cosX > 1e-6) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: z folds into y.
        ay = std::atan2(-m20, m00);
    }
    return {wrapDegrees(ax * kRad2Deg), wrapDegrees(ay * kRad2Deg), wrapDegrees(az * kRad2Deg)};
}

Quaternion Quaternion::angleAxis(float angleDeg, const Vector3& axis) {
    const double mag = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                                 static_cast<double>(axis.z) * axis.z);
    if (mag < 1e-12) {
        return identity();
    }
    const double half = angleDeg * kDeg2Rad * 0.5;
    // Dividing by mag here normalises the axis in the same step: 90 degrees about (0, 2, 0) gives
    // s = 0.3536 and y = 0.7071.
    const double s = std::sin(half) / mag;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

void Quaternion::toAngleAxis(float& angleDeg, Vector3& axis) const {
    const Quaternion q = normalize(*this);
    // Rounding can leave w just above 1, where acos would return NaN.
    const double cw = Mathf::clamp(q.w, -1.0f, 1.0f);
    // The angle runs from 0 to 360, since w keeps its sign: w = -0.5 gives 240, not 120 about the
    // opposite axis.
    angleDeg = static_cast<float>(2.0 * std::acos(cw) * kRad2Deg);
    const double s = std::sqrt(1.0 - cw * cw);
    // s is the sine of the half angle. Near zero there is no axis to recover, so right stands in.
    if (s < 1e-6) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

Quaternion Quaternion::lookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    // The operand order matters: up x forward is right in these axes, and swapping them would
    // mirror the basis.
    Vector3 r = Vector3::cross(up, f);
    // A zero up also ends here, not just one parallel to f.
    if (r.sqrMagnitude() < 1e-12f) {
        return fromToRotation(Vector3::forward(), f);
    }
    r.normalize();
    // up is rebuilt perpendicular to f and r, so a slanted up bends while forward is kept: f = (0,
    // 0, 1) with up = (0, 1, 1) gives u = (0, 1, 0).
    const Vector3 u = Vector3::cross(f, r);
    return fromMatrix(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
}

Quaternion Quaternion::fromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    const float d = Vector3::dot(a, b);
    // Directions less than about 0.08 degrees apart count as equal.
    if (d >= 1.0f - 1e-6f) {
        return identity();
    }
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions have a zero cross product, and any perpendicular axis serves for the
        // half turn. right x a vanishes when a lies along x, hence the second try with up.
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::cross(Vector3::up(), a);
        }
        return angleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::cross(a, b);
    // s is twice the cosine of the half angle, so c / s has the sine of the half angle as its
    // length. At 90 degrees d = 0, s = 1.4142, and both that length and w are 0.7071.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return normalize(Quaternion(c.x / s, c.y / s, c.z / s, s * 0.5f));
}

Quaternion Quaternion::rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float a = angle(from, to);
    // Avoids dividing by zero below; a negative delta also returns to here.
    if (a == 0.0f) {
        return to;
    }
    // With 90 degrees to go and a delta of 30, t is 1/3. The cap at 1 stops overshoot, and a
    // negative t must stay unclamped to turn away.
    return slerpUnclamped(from, to, Mathf::min(1.0f, maxDegreesDelta / a));
}

Quaternion Quaternion::slerp(const Quaternion& a, const Quaternion& b, float t) {
    return slerpUnclamped(a, b, Mathf::clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double d = dot(a, b);
    double sign = 1.0;
    // q and -q are the same rotation; negating b's weight picks the shorter way round.
    if (d < 0.0) {
        d = -d;
        sign = -1.0;
    }
    double wa = 1.0 - t;
    double wb = t;
    // Above this limit sinTheta nears zero, so the linear weights stay. It also keeps a d rounded
    // above 1 away from acos. At d = 0 and t = 0.5 both weights are 0.7071.
    if (d < 0.9995) {
        const double theta = std::acos(d);
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    return normalize(
        Quaternion(static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                   static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)));
}

Quaternion Quaternion::lerp(const Quaternion& a, const Quaternion& b, float t) {
    return lerpUnclamped(a, b, Mathf::clamp01(t));
}

Quaternion Quaternion::lerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float u = 1.0f - t;
    const float v = t * sign;
    // The blend cuts across the arc, so it must be normalised, and its turning speed is not
    // constant in t.
    return normalize(Quaternion(u * a.x + v * b.x, u * a.y + v * b.y, u * a.z + v * b.z, u * a.w + v * b.w));
}

float Quaternion::angle(const Quaternion& a, const Quaternion& b) {
    // fabs makes q and -q measure as 0 apart. Rotations closer than about 0.16 degrees also report
    // 0, which rotateTowards treats as arrived.
    const float d = Mathf::min(std::fabs(dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : static_cast<float>(std::acos(d) * 2.0 * kRad2Deg);
}

Quaternion Quaternion::inverse(const Quaternion& q) {
    const float n = dot(q, q);
    if (n < 1e-20f) {
        return identity();
    }
    // Conjugate over squared length, so it inverts non-unit quaternions too: length 2 gives length
    // 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 u(q.x, q.y, q.z);
    // Shortcut for q * v * inverse(q) that needs a unit q. For 90 degrees about y and v = (0, 0,
    // 1), t = (1.4142, 0, 0), t * w adds (1, 0, 0) and the last cross adds (0, 0, -1), giving (1,
    // 0, 0).
    const Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::cross(u, t);
}

std::string Quaternion::toString() const {
    return "(" + detail::formatFixed(x, 5) + ", " + detail::formatFixed(y, 5) + ", " +
           detail::formatFixed(z, 5) + ", " + detail::formatFixed(w, 5) + ")";
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << q.toString();
}

}  // namespace engine
