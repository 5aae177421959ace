/*
 * Offers look-ups of nodes and components by name, starting from the canvas. Each call fetches the
 * canvas anew and hands it unchecked to UGetChildUtil, which thus decides what a missing canvas or
 * name leads to. The templates are defined here because callers instantiate them with their own
 * component types.
 */
#pragma once

#include <string_view>

#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::UUtility::Util {

// Look-ups below the root interface object, the root object found by "/Canvas".
class UCanvasGetUtil {
public:
    UCanvasGetUtil() = delete;

    static engine::SceneNode* getCanvas();
    static engine::SceneNode* getSceneNodeFrom_RootCanvas(std::string_view pSceneNodeName);
    static engine::SceneNode* getSceneNodeFrom_RootCanvas(std::string_view pSceneNodeName,
                                                          std::string_view pChildName);
    // Another name for the two-name look-up, with the same result.
    static engine::SceneNode* getChildSceneNodeFrom_RootCanvas(std::string_view pSceneNodeName,
                                                               std::string_view pChildName) {
        return getSceneNodeFrom_RootCanvas(pSceneNodeName, pChildName);
    }

    template <class T>
    static T* getComponentFrom_RootCanvas(std::string_view pSceneNodeName) {
        return UGetChildUtil::getChildComponent<T>(getCanvas(), pSceneNodeName);
    }
    template <class T>
    static T* getComponentFrom_RootCanvas(std::string_view pSceneNodeName, std::string_view pChildName) {
        return UGetChildUtil::getChildComponent<T>(getCanvas(), pSceneNodeName, pChildName);
    }
    // Goes down by three names: the node is found first, then the component is taken from that
    // node itself.
    template <class T>
    static T* getComponentFrom_RootCanvas(std::string_view pSceneNodeName, std::string_view pChildName,
                                          std::string_view pChildChildName) {
        return UGetChildUtil::getComponent<T>(
            UGetChildUtil::getChildSceneNode(getCanvas(), pSceneNodeName, pChildName, pChildChildName));
    }
    // Another name for the two-name component look-up above.
    template <class T>
    static T* getChildComponentFrom_RootCanvas(std::string_view pSceneNodeName, std::string_view pChildName) {
        return getComponentFrom_RootCanvas<T>(pSceneNodeName, pChildName);
    }
};

}  // namespace Assets::Scripts::UUtility::Util
