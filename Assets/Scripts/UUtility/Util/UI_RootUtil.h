#pragma once

#include <string_view>

#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::UUtility::Util {

// Look-ups below the object found by the empty name. The engine finds nothing by an empty name, so
// every look-up gives null and the active-flag setters do nothing.
class UI_RootUtil {
public:
    UI_RootUtil() = delete;

    static engine::SceneNode* getUI_Root();
    static engine::SceneNode* getSceneNodeFromUI_Root(std::string_view pSceneNodeName);
    static engine::SceneNode* getChildSceneNodeFromUI_Root(std::string_view pSceneNodeName,
                                                           std::string_view pChildName);
    // Switches the object's active flag when it is found.
    static void setIsActiveSceneNodeFromUI_Root(std::string_view pSceneNodeName, bool pIsActive);
    static void setIsActiveSceneNodeFromUI_Root(std::string_view pSceneNodeName, std::string_view pChildName,
                                                bool pIsActive);

    template <class T>
    static T* getComponentFromUI_Root(std::string_view pSceneNodeName) {
        return UGetChildUtil::getComponent<T>(getSceneNodeFromUI_Root(pSceneNodeName));
    }
    template <class T>
    static T* getChildComponentFromUI_Root(std::string_view pSceneNodeName, std::string_view pChildName) {
        return UGetChildUtil::getComponent<T>(getChildSceneNodeFromUI_Root(pSceneNodeName, pChildName));
    }
};

}  // namespace Assets::Scripts::UUtility::Util
