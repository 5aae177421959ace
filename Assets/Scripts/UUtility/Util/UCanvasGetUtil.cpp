/*
 * Finds the canvas object and searches for named nodes beneath it.
 */
#include "Assets/Scripts/UUtility/Util/UCanvasGetUtil.h"

namespace Assets::Scripts::UUtility::Util {

// Nothing is cached: each call searches the scene again, so the result follows scene changes, and
// callers in a hot path should keep it.
engine::SceneNode* UCanvasGetUtil::getCanvas() {
    return engine::SceneNode::find("/Canvas");
}

engine::SceneNode* UCanvasGetUtil::getSceneNodeFrom_RootCanvas(std::string_view pSceneNodeName) {
    return UGetChildUtil::getChildSceneNode(getCanvas(), pSceneNodeName);
}

engine::SceneNode* UCanvasGetUtil::getSceneNodeFrom_RootCanvas(std::string_view pSceneNodeName,
                                                               std::string_view pChildName) {
    return UGetChildUtil::getChildSceneNode(getCanvas(), pSceneNodeName, pChildName);
}

}  // namespace Assets::Scripts::UUtility::Util
