/*
 * Look-ups that start from a scene-wide name or from an object's parent, and leave the search
 * among direct children to UGetChildUtil. Null results are passed along, because the helpers
 * accept them as a start.
 */
#include "Assets/Scripts/UUtility/Util/UGetUtil.h"

namespace Assets::Scripts::UUtility::Util {

engine::SceneNode* UGetUtil::getSceneNode(std::string_view pName) {
    return engine::SceneNode::find(pName);
}

engine::SceneNode* UGetUtil::findInActiveObjectByName(std::string_view pName) {
    for (engine::SceneNode* node : engine::SceneNode::allNodes(true)) {
        // A node with the right name but some hide flag set is skipped, and the walk goes on to
        // later nodes.
        if (node->name() == pName && node->hideFlags() == 0) {
            return node;
        }
    }
    return nullptr;
}

engine::SceneNode* UGetUtil::getParentSceneNode(const engine::SceneNode* pSceneNode) {
    return pSceneNode == nullptr ? nullptr : pSceneNode->parent();
}

engine::SceneNode* UGetUtil::getParallelSceneNode(const engine::SceneNode* pSrcSceneNode,
                                                  std::string_view pParallelSceneNodeName) {
    // The scan begins at the parent's first child, so an earlier sibling of the same name is
    // returned before the object itself.
    return UGetChildUtil::getChildSceneNode(getParentSceneNode(pSrcSceneNode), pParallelSceneNodeName);
}

engine::SceneNode* UGetUtil::getChildSceneNode(std::string_view pParentName, std::string_view pChildName) {
    return UGetChildUtil::getChildSceneNode(getSceneNode(pParentName), pChildName);
}

}  // namespace Assets::Scripts::UUtility::Util
