#include "engine/render/CameraView.h"

namespace engine {

namespace {

Vector3 absolute(const Vector3& v) {
    return {Mathf::abs(v.x), Mathf::abs(v.y), Mathf::abs(v.z)};
}

// Keeps a perspective division away from zero depth.
float safeDepth(float z) {
    constexpr float kMin = 1e-6f;
    if (Mathf::abs(z) < kMin) {
        return z < 0.0f ? -kMin : kMin;
    }
    return z;
}

}  // namespace

Vector3 CameraView::toLocal(const Vector3& world) const {
    const Vector3 d = world - position;
    return {Vector3::dot(d, right), Vector3::dot(d, up), Vector3::dot(d, forward)};
}

Vector3 CameraView::toWorld(const Vector3& local) const {
    return position + right * local.x + up * local.y + forward * local.z;
}

Vector3 CameraView::worldToViewport(const Vector3& world) const {
    const Vector3 l = toLocal(world);
    float halfH = orthographicSize;
    if (!orthographic) {
        halfH = tanHalfFieldOfView * safeDepth(l.z);
    }
    const float halfW = halfH * aspect;
    return {l.x / (2.0f * halfW) + 0.5f, l.y / (2.0f * halfH) + 0.5f, l.z};
}

Vector3 CameraView::viewportToWorld(const Vector3& viewport) const {
    const float halfH = orthographic ? orthographicSize : tanHalfFieldOfView * viewport.z;
    const float halfW = halfH * aspect;
    return toWorld({(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z});
}

bool CameraView::intersects(const Bounds& world) const {
    // The world box seen from the camera: its centre in camera axes, and the box around it that
    // holds every corner.
    const Vector3 c = toLocal(world.center);
    const Vector3& e = world.extents;
    const Vector3 ext(Vector3::dot(absolute(right), e), Vector3::dot(absolute(up), e),
                      Vector3::dot(absolute(forward), e));
    if (c.z + ext.z < nearClip || c.z - ext.z > farClip) {
        return false;
    }
    if (orthographic) {
        const float halfH = orthographicSize;
        const float halfW = halfH * aspect;
        return Mathf::abs(c.x) - ext.x <= halfW && Mathf::abs(c.y) - ext.y <= halfH;
    }
    // Side planes through the eye: a box is outside a plane when even its nearest corner is.
    const float tanY = tanHalfFieldOfView;
    const float tanX = tanY * aspect;
    const auto outside = [&](float nx, float ny, float nz) {
        const float centre = nx * c.x + ny * c.y + nz * c.z;
        const float reach = Mathf::abs(nx) * ext.x + Mathf::abs(ny) * ext.y + Mathf::abs(nz) * ext.z;
        return centre - reach > 0.0f;
    };
    return !outside(1.0f, 0.0f, -tanX) && !outside(-1.0f, 0.0f, -tanX) && !outside(0.0f, 1.0f, -tanY) &&
           !outside(0.0f, -1.0f, -tanY);
}

}  // namespace engine
