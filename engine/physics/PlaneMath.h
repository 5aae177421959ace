#pragma once

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::plane {

// Heading in radians about +y: 0 looks along +z, a positive heading turns +z toward +x. The physics
// angle is its negative, so a body's local (x, y) axes are the node's local x and z.
inline float headingOf(const Quaternion& rotation) {
    Vector3 f = rotation * Vector3::forward();
    if (f.x * f.x + f.z * f.z < 1e-12f) {
        const Vector3 r = rotation * Vector3::right();
        return std::atan2(-r.z, r.x);
    }
    return std::atan2(f.x, f.z);
}

inline float toBodyAngle(float heading) {
    return -heading;
}
inline float toHeading(float bodyAngle) {
    return -bodyAngle;
}

constexpr float kRadToDeg = 57.29577951308232f;

}  // namespace engine::plane
