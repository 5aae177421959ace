#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world (or local) space: a centre and the half sizes along x, y and z. A
// flat box (one extent 0) is a valid box: sprites are flat.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // size is the full size (twice the extents); negative sizes count as their mirror.
    Bounds(const Vector3& pCenter, const Vector3& size);

    static Bounds minMax(const Vector3& min, const Vector3& max);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    // Inclusive of the faces.
    bool contains(const Vector3& point) const;
    // True when the boxes share a point (touching faces count).
    bool intersects(const Bounds& other) const;
    // Grows the box to take in the point or the other box.
    void encapsulate(const Vector3& point);
    void encapsulate(const Bounds& other);
    // Grows (or, negative, shrinks down to a point) every side by half the amount.
    void expand(float amount);
};

}  // namespace engine
