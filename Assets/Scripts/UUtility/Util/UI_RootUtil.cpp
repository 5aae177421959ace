/*
 * Starts each look-up at getUI_Root and descends one or two levels of direct children through
 * UGetChildUtil. The root is searched for again on each call, with nothing cached, and a null at
 * one level is handed down so that the setters see an object that was not found.
 */
#include "Assets/Scripts/UUtility/Util/UI_RootUtil.h"

#include "Assets/Scripts/UUtility/Util/UGetUtil.h"

namespace Assets::Scripts::UUtility::Util {

engine::SceneNode* UI_RootUtil::getUI_Root() {
    return UGetUtil::getSceneNode("");
}

engine::SceneNode* UI_RootUtil::getSceneNodeFromUI_Root(std::string_view pSceneNodeName) {
    return UGetChildUtil::getChildSceneNode(getUI_Root(), pSceneNodeName);
}

engine::SceneNode* UI_RootUtil::getChildSceneNodeFromUI_Root(std::string_view pSceneNodeName,
                                                             std::string_view pChildName) {
    return UGetChildUtil::getChildSceneNode(getUI_Root(), pSceneNodeName, pChildName);
}

void UI_RootUtil::setIsActiveSceneNodeFromUI_Root(std::string_view pSceneNodeName, bool pIsActive) {
    if (engine::SceneNode* node = getSceneNodeFromUI_Root(pSceneNodeName)) {
        node->setActive(pIsActive);
    }
}

// This form goes one level deeper: it switches pChildName and leaves the flag of pSceneNodeName
// itself as it was.
void UI_RootUtil::setIsActiveSceneNodeFromUI_Root(std::string_view pSceneNodeName,
                                                  std::string_view pChildName, bool pIsActive) {
    if (engine::SceneNode* node = getChildSceneNodeFromUI_Root(pSceneNodeName, pChildName)) {
        node->setActive(pIsActive);
    }
}

}  // namespace Assets::Scripts::UUtility::Util
