#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

// A camera's projection at one moment: its frame in the world (position and unit axes; scale plays
// no part) and its view volume. The camera looks along its forward axis; viewport x runs along its
// right axis, y along its up axis, both 0 to 1 across the view, and z is the distance in front of
// the camera. Orthographic views are a box of half height orthographicSize; perspective views a
// frustum of vertical field of view fieldOfView.
struct CameraView {
    Vector3 position;
    Vector3 right = Vector3::right();
    Vector3 up = Vector3::up();
    Vector3 forward = Vector3::forward();
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float tanHalfFieldOfView = 0.57735027f;
    float aspect = 1.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    // World point to the camera's own axes and back.
    Vector3 toLocal(const Vector3& world) const;
    Vector3 toWorld(const Vector3& local) const;

    Vector3 worldToViewport(const Vector3& world) const;
    Vector3 viewportToWorld(const Vector3& viewport) const;

    // Whether the world box meets the view volume (near and far planes included). Conservative near
    // the corners of a perspective frustum.
    bool intersects(const Bounds& world) const;
};

}  // namespace engine
