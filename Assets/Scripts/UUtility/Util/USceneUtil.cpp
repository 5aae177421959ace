/*
 * Passes scene loading and screen-to-world conversion on to the engine, adding a check for a
 * missing main camera.
 */
#include "Assets/Scripts/UUtility/Util/USceneUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"

namespace Assets::Scripts::UUtility::Util {

void USceneUtil::loadScene(std::string_view pSceneName) {
    engine::SceneManager::loadScene(pSceneName);
}

engine::Vector3 USceneUtil::ScreenToWorldPoint(const engine::Vector3& pVector3) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Debug::logError("USceneUtil.ScreenToWorldPoint: no main camera");
        return engine::Vector3::zero();
    }
    // The caller's z is used as given, whereas UPointConvertUtil works the depth out from a target
    // object.
    return camera->screenToWorldPoint(pVector3);
}

}  // namespace Assets::Scripts::UUtility::Util
