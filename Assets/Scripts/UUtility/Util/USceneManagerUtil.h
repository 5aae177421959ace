#pragma once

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
    // Makes the last loaded scene the active one.
    static void activeLastScene();
};

}  // namespace Assets::Scripts::UUtility::Util
