#pragma once

#include <cstddef>
#include <string_view>

#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"

namespace engine {
class Scene;
class SceneNode;
}  // namespace engine

namespace Assets::Scripts::UUtility::Util {

// Root objects of loaded scenes and the choice of the active scene.
class USceneManagerUtil {
public:
    USceneManagerUtil() = delete;

    // Null for a null scene or a scene without a name; else its first root object named so.
    static engine::SceneNode* getRootSceneNodeFromScene(const engine::Scene* pScene,
                                                        std::string_view pSceneNodeName);
    template <class T>
    static T* getRootComponentFromScene(const engine::Scene* pScene, std::string_view pSceneNodeName) {
        return UGetChildUtil::getComponent<T>(getRootSceneNodeFromScene(pScene, pSceneNodeName));
    }
    // The first component of the kind on a root object of the scene, roots in order.
    template <class T>
    static T* getRootComponentFromScene(const engine::Scene* pScene) {
        const std::size_t count = rootCount(pScene);
        for (std::size_t i = 0; i < count; ++i) {
            if (T* component = UGetChildUtil::getComponent<T>(rootAt(pScene, i))) {
                return component;
            }
        }
        return nullptr;
    }
    // For every loaded scene but the last: switches off the GraphicRaycaster of its root object
    // "Canvas", so that canvas no longer takes the pointer. Scenes without one are passed over.
    static void raycasterDisableAll_ExceptLastScene();
    // Makes the last loaded scene the active one.
    static void activeLastScene();

private:
    static std::size_t rootCount(const engine::Scene* pScene);
    static engine::SceneNode* rootAt(const engine::Scene* pScene, std::size_t pIndex);
};

}  // namespace Assets::Scripts::UUtility::Util
