/*
 * Stores a centre and half sizes, works out corners for tests and growth, and goes back through
 * minMax.
 */
#include "engine/render/Bounds.h"

namespace engine {

namespace {

Vector3 absolute(const Vector3& v) {
    return {Mathf::abs(v.x), Mathf::abs(v.y), Mathf::abs(v.z)};
}

}  // namespace

Bounds::Bounds(const Vector3& pCenter, const Vector3& size)
    : center(pCenter), extents(absolute(size) * 0.5f) {}

// Corners may come swapped on any axis: min x 5 and max x 1 give centre 3 and extent 2.
Bounds Bounds::minMax(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.center = (min + max) * 0.5f;
    b.extents = absolute(max - min) * 0.5f;
    return b;
}

bool Bounds::contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 olo = other.min();
    const Vector3 ohi = other.max();
    // A gap on one axis is enough to part the boxes, so all three must overlap.
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

void Bounds::encapsulate(const Vector3& point) {
    *this = minMax(Vector3::min(min(), point), Vector3::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
    *this = minMax(Vector3::min(min(), other.min()), Vector3::max(max(), other.max()));
}

void Bounds::expand(float amount) {
    const float half = amount * 0.5f;
    // Each axis stops at zero by itself: extent 1 with amount -4 gives 1 - 2, raised to 0. The
    // centre stays put.
    extents = Vector3::max(extents + Vector3(half, half, half), Vector3::zero());
}

}  // namespace engine
