#pragma once

#include <string_view>

#include "engine/core/SceneNode.h"

namespace Assets::Scripts::UUtility::Util {

// Parts of an object found by the names of its direct children, one level at a time. A missing
// start, name or component gives null; nothing is logged.
class UGetChildUtil {
public:
    UGetChildUtil() = delete;

    // The first direct child, in child order, whose name equals pChildName exactly (inactive ones
    // too). The name is not a path: "/" is an ordinary character here.
    static engine::SceneNode* getChildSceneNode(const engine::SceneNode* pSceneNode,
                                                std::string_view pChildName);
    static engine::SceneNode* getChildSceneNode(const engine::SceneNode* pSceneNode,
                                                std::string_view pChildName1, std::string_view pChildName2);
    static engine::SceneNode* getChildSceneNode(const engine::SceneNode* pSceneNode,
                                                std::string_view pChildName1, std::string_view pChildName2,
                                                std::string_view pChildName3);
    static engine::SceneNode* getChildSceneNode(const engine::SceneNode* pSceneNode,
                                                std::string_view pChildName1, std::string_view pChildName2,
                                                std::string_view pChildName3, std::string_view pChildName4);
    static engine::SceneNode* getChildChildSceneNode(const engine::SceneNode* pSceneNode,
                                                     std::string_view pChildName,
                                                     std::string_view pChildChildName) {
        return getChildSceneNode(pSceneNode, pChildName, pChildChildName);
    }

    template <class T>
    static T* getComponent(const engine::SceneNode* pThisSceneNode) {
        return pThisSceneNode == nullptr ? nullptr : pThisSceneNode->getComponent<T>();
    }
    template <class T>
    static T* getChildComponent(const engine::SceneNode* pSceneNode, std::string_view pChildName) {
        return getComponent<T>(getChildSceneNode(pSceneNode, pChildName));
    }
    template <class T>
    static T* getChildComponent(const engine::SceneNode* pSceneNode, std::string_view pChildName1,
                                std::string_view pChildName2) {
        return getComponent<T>(getChildSceneNode(pSceneNode, pChildName1, pChildName2));
    }
    template <class T>
    static T* getChildChildComponent(const engine::SceneNode* pSceneNode, std::string_view pChildName,
                                     std::string_view pChildChildName) {
        return getComponent<T>(getChildSceneNode(pSceneNode, pChildName, pChildChildName));
    }
};

}  // namespace Assets::Scripts::UUtility::Util
