/*
 * Takes the camera of its own object on creation and switches it on request; without one, requests
 * do nothing.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopCamera.h"

#include "engine/render/Camera.h"

void ShopCamera::onCreate() {
    instance = this;
    currentCamera = getComponent<engine::Camera>();
}

void ShopCamera::CameraActive(bool activated) {
    if (engine::Camera* camera = currentCamera.get()) {
        camera->setEnabled(activated);
    }
}
