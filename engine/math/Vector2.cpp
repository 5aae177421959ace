/*
 * Holds the Vector2 operations that need square roots, angles or text, plus the conversion from
 * Vector3, which needs that type's full definition.
 */
#include "engine/math/Vector2.h"

#include <ostream>

#include "engine/math/MathText.h"
#include "engine/math/Vector3.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // Squaring loses the sign, so a negative delta is kept out of this test and moves away from
    // target. From (0, 0) to (3, 4) with delta 2, 25 > 4 and the step is (1.2, 1.6).
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

float Vector2::angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine past 1, where acos gives NaN.
    const float d = Mathf::clamp(dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(d) * Mathf::rad2Deg;
}

float Vector2::signedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product is positive when to lies counter-clockwise of from: (1, 0) to (0, 1)
    // gives 1, so +90.
    const float s = Mathf::sign(from.x * to.y - from.y * to.x);
    return angle(from, to) * s;
}

Vector2 Vector2::clampMagnitude(Vector2 v, float maxLength) {
    const float sq = v.sqrMagnitude();
    // Passing this test means sq is above zero, so the division is never by zero.
    if (sq > maxLength * maxLength) {
        return v / std::sqrt(sq) * maxLength;
    }
    return v;
}

std::string Vector2::toString() const {
    return "(" + detail::formatFixed(x, 2) + ", " + detail::formatFixed(y, 2) + ")";
}

std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << v.toString();
}

}  // namespace engine
