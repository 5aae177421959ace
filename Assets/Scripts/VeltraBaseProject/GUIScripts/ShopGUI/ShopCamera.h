#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// Holds the camera that shows the shop's vehicles; the shop switches it on only while it shows.
class ShopCamera : public engine::Behaviour {
    ENGINE_CLONEABLE(ShopCamera)
public:
    static inline engine::Ref<ShopCamera> instance;

    ShopCamera() = default;
    // The copy takes the camera of its own object on creation.
    ShopCamera(const ShopCamera& other) : engine::Behaviour(other) {}

    // The camera on the same object, taken on creation.
    engine::Ref<engine::Camera> currentCamera;

    // Enables or disables the camera.
    void CameraActive(bool activated);

protected:
    void onCreate() override;
};
