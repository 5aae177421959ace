#pragma once

#include <string_view>

#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::UUtility::Util {

// Look-ups over the whole scene: by name or path, through the parent, among the siblings. A missing
// start, name or component gives null; nothing is logged.
class UGetUtil {
public:
    UGetUtil() = delete;

    // The active object found by name or path ("/" separates levels, a leading "/" means a root).
    static engine::SceneNode* getSceneNode(std::string_view pName);
    // The first loaded object, active or not, named pName and carrying no hide flags.
    static engine::SceneNode* findInActiveObjectByName(std::string_view pName);
    static engine::SceneNode* getParentSceneNode(const engine::SceneNode* pSceneNode);
    // The parent's direct child by name (may be the object itself); null for a root object.
    static engine::SceneNode* getParallelSceneNode(const engine::SceneNode* pSrcSceneNode,
                                                   std::string_view pParallelSceneNodeName);
    static engine::SceneNode* getChildSceneNode(std::string_view pParentName, std::string_view pChildName);

    template <class T>
    static T* getComponent(std::string_view pName) {
        return UGetChildUtil::getComponent<T>(getSceneNode(pName));
    }
    template <class T>
    static T* getParentComponent(const engine::SceneNode* pSceneNode) {
        return UGetChildUtil::getComponent<T>(getParentSceneNode(pSceneNode));
    }
    template <class T>
    static T* getParallelComponent(const engine::SceneNode* pSrcSceneNode,
                                   std::string_view pParallelSceneNodeName) {
        return UGetChildUtil::getComponent<T>(getParallelSceneNode(pSrcSceneNode, pParallelSceneNodeName));
    }
    template <class T>
    static T* getChildComponent(std::string_view pParentName, std::string_view pChildName) {
        return UGetChildUtil::getComponent<T>(getChildSceneNode(pParentName, pChildName));
    }
};

}  // namespace Assets::Scripts::UUtility::Util
