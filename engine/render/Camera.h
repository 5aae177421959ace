#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"

namespace engine {

struct Bounds;

// A view of the world onto a rectangle of the screen. The camera looks along its node's forward
// axis, with its up axis up on the screen; the top-down game camera is turned 90 degrees about x so
// that it looks down -y, world x across and world z up the screen. Cameras are orthographic by
// default (the game's are): orthographicSize is half the height of the view in world units.
//
// Screen points are pixels from the lower left of the screen, with z the distance in front of the
// camera in world units; viewport points are 0 to 1 across the camera's own rectangle.
class Camera final : public Behaviour {
    ENGINE_CLONEABLE(Camera)
public:
    enum class ClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

    static constexpr const char* kMainCameraTag = "MainCamera";
    static constexpr std::uint32_t kEverything = 0xffffffffu;

    Camera() = default;
    Camera(const Camera& other);

    // The first enabled camera, on an active node, tagged "MainCamera" (in the order the cameras
    // were enabled); null when there is none.
    static Camera* main();
    // Every enabled camera on an active node, by depth (equal depths in the order enabled).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    bool orthographic() const { return mOrthographic; }
    void setOrthographic(bool orthographic) { mOrthographic = orthographic; }
    float orthographicSize() const { return mOrthographicSize; }
    // Sizes that are not positive and finite are refused (error line).
    void setOrthographicSize(float size);
    // Vertical, in degrees; kept within 0.00001 to 179.
    float fieldOfView() const { return mFieldOfView; }
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return mNearClip; }
    void setNearClipPlane(float distance) { mNearClip = distance; }
    float farClipPlane() const { return mFarClip; }
    void setFarClipPlane(float distance) { mFarClip = distance; }

    // Width over height of the camera's pixel rectangle, unless set.
    float aspect() const;
    void setAspect(float aspect);
    // Back to the aspect of the pixel rectangle.
    void resetAspect() { mAspectSet = false; }

    // The viewport in fractions of the screen (0, 0, 1, 1 is the whole screen).
    const Rect& rect() const { return mRect; }
    void setRect(const Rect& rect) { mRect = rect; }
    // The viewport in pixels of the current screen, clipped to it.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Cameras draw in increasing depth.
    float depth() const { return mDepth; }
    void setDepth(float depth) { mDepth = depth; }
    const Color& backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const Color& color) { mBackgroundColor = color; }
    ClearFlags clearFlags() const { return mClearFlags; }
    void setClearFlags(ClearFlags flags) { mClearFlags = flags; }
    // The node layers this camera draws, one bit per layer.
    std::uint32_t cullingMask() const { return mCullingMask; }
    void setCullingMask(std::uint32_t mask) { mCullingMask = mask; }
    bool drawsLayer(int layer) const;

    Vector3 worldToScreenPoint(const Vector3& position) const;
    Vector3 screenToWorldPoint(const Vector3& position) const;
    Vector3 worldToViewportPoint(const Vector3& position) const;
    Vector3 viewportToWorldPoint(const Vector3& position) const;
    Vector3 viewportToScreenPoint(const Vector3& position) const;
    Vector3 screenToViewportPoint(const Vector3& position) const;

    // The projection as it stands now.
    CameraView view() const;
    // Whether a world box meets this camera's view volume.
    bool sees(const Bounds& worldBounds) const { return view().intersects(worldBounds); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool mOrthographic = true;
    float mOrthographicSize = 5.0f;
    float mFieldOfView = 60.0f;
    float mNearClip = 0.3f;
    float mFarClip = 1000.0f;
    float mAspect = 1.0f;
    bool mAspectSet = false;
    Rect mRect = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    float mDepth = 0.0f;
    Color mBackgroundColor = Color(49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f);
    ClearFlags mClearFlags = ClearFlags::SolidColor;
    std::uint32_t mCullingMask = kEverything;
};

}  // namespace engine
