/*
 * Holds a view's settings and converts points between world, viewport and screen. view() gathers
 * the node's transform and the settings into a new CameraView on each call, and the conversions
 * between world and viewport go through it, while pixelRect ties the viewport to the screen.
 * Enabling and disabling add the camera to the RenderRegistry and remove it; main, allCameras and
 * allCamerasCount read that list.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

namespace engine {

Camera::Camera(const Camera& other) = default;

Camera* Camera::main() {
    RenderRegistry* registry = RenderRegistry::find();
    if (registry == nullptr) {
        return nullptr;
    }
    for (Camera* camera : registry->cameras()) {
        if (camera->compareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    RenderRegistry* registry = RenderRegistry::find();
    if (registry == nullptr) {
        return {};
    }
    std::vector<Camera*> cameras = registry->cameras();
    // Sorts a copy, as main depends on the registry's own order. The sort is stable so that
    // cameras of equal depth keep that order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

int Camera::allCamerasCount() {
    RenderRegistry* registry = RenderRegistry::find();
    return registry != nullptr ? static_cast<int>(registry->cameras().size()) : 0;
}

void Camera::setOrthographicSize(float size) {
    // Written as a negated test so that NaN, which compares false, is refused; isfinite stops
    // infinity.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        Debug::logError("Camera.setOrthographicSize: refused a size that is not positive");
        return;
    }
    mOrthographicSize = size;
}

void Camera::setFieldOfView(float degrees) {
    if (!std::isfinite(degrees)) {
        Debug::logError("Camera.setFieldOfView: refused a field of view that is not finite");
        return;
    }
    // The upper limit keeps the half angle at 89.5 degrees or less, short of 90, where the tangent
    // taken in view() has no bound.
    mFieldOfView = Mathf::clamp(degrees, 0.00001f, 179.0f);
}

float Camera::aspect() const {
    if (mAspectSet) {
        return mAspect;
    }
    const Rect r = pixelRect();
    // An empty rectangle gives 1 rather than a division by zero.
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::setAspect(float aspect) {
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) {
        Debug::logError("Camera.setAspect: refused an aspect that is not positive");
        return;
    }
    mAspect = aspect;
    // From here on the aspect no longer follows the screen, until resetAspect.
    mAspectSet = true;
}

Rect Camera::pixelRect() const {
    // Clips the edges, not the size: a rect from -0.5 to 0.5 across an 800 pixel screen covers 0
    // to 400. One wholly outside shrinks to zero size.
    const float x0 = Mathf::clamp01(mRect.xMin());
    const float y0 = Mathf::clamp01(mRect.yMin());
    const float x1 = Mathf::clamp01(mRect.xMax());
    const float y1 = Mathf::clamp01(mRect.yMax());
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    return Rect::minMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

bool Camera::drawsLayer(int layer) const {
    // The range is tested first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && (mCullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

CameraView Camera::view() const {
    CameraView v;
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    v.position = t.position();
    v.right = rotation * Vector3::right();
    v.up = rotation * Vector3::up();
    v.forward = rotation * Vector3::forward();
    v.orthographic = mOrthographic;
    v.orthographicSize = mOrthographicSize;
    // Half the vertical angle, in radians: 60 degrees gives tan 30, about 0.577.
    v.tanHalfFieldOfView = std::tan(mFieldOfView * 0.5f * Mathf::deg2Rad);
    v.aspect = aspect();
    v.nearClip = mNearClip;
    v.farClip = mFarClip;
    return v;
}

Vector3 Camera::worldToViewportPoint(const Vector3& position) const {
    return view().worldToViewport(position);
}

Vector3 Camera::viewportToWorldPoint(const Vector3& position) const {
    return view().viewportToWorld(position);
}

Vector3 Camera::viewportToScreenPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    // With a rectangle starting at 100 and 400 wide, x 0.5 gives 300. The distance z passes
    // through unchanged.
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::screenToViewportPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    // An empty side counts as one pixel, so the division stays finite.
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    return {(position.x - r.x) / w, (position.y - r.y) / h, position.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& position) const {
    return viewportToScreenPoint(worldToViewportPoint(position));
}

Vector3 Camera::screenToWorldPoint(const Vector3& position) const {
    return viewportToWorldPoint(screenToViewportPoint(position));
}

void Camera::onEnable() {
    if (RenderRegistry* registry = RenderRegistry::instance()) {
        registry->add(*this);
    }
}

void Camera::onDisable() {
    // Without a registry there is no list to leave.
    if (RenderRegistry* registry = RenderRegistry::find()) {
        registry->remove(*this);
    }
}

}  // namespace engine
