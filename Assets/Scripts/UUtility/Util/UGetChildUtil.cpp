/*
 * Finds descendants by name, one level of direct children per name. The single-name overload does
 * the scan, and the longer ones feed its result back in as the next start. A null from a missed
 * level therefore runs through the remaining calls and comes out as the result.
 */
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"

namespace Assets::Scripts::UUtility::Util {

engine::SceneNode* UGetChildUtil::getChildSceneNode(const engine::SceneNode* pSceneNode,
                                                    std::string_view pChildName) {
    // This check is what lets the nested overloads hand on a failed step without testing it
    // themselves.
    if (pSceneNode == nullptr) {
        return nullptr;
    }
    for (std::size_t i = 0; i < pSceneNode->childCount(); ++i) {
        engine::SceneNode* child = pSceneNode->child(i);
        if (child != nullptr && child->name() == pChildName) {
            return child;
        }
    }
    return nullptr;
}

engine::SceneNode* UGetChildUtil::getChildSceneNode(const engine::SceneNode* pSceneNode,
                                                    std::string_view pChildName1,
                                                    std::string_view pChildName2) {
    // There is no backtracking: if two children are named pChildName1, only the first is searched
    // for pChildName2, even when just the second one holds it.
    return getChildSceneNode(getChildSceneNode(pSceneNode, pChildName1), pChildName2);
}

engine::SceneNode* UGetChildUtil::getChildSceneNode(const engine::SceneNode* pSceneNode,
                                                    std::string_view pChildName1,
                                                    std::string_view pChildName2,
                                                    std::string_view pChildName3) {
    return getChildSceneNode(getChildSceneNode(pSceneNode, pChildName1, pChildName2), pChildName3);
}

engine::SceneNode* UGetChildUtil::getChildSceneNode(const engine::SceneNode* pSceneNode,
                                                    std::string_view pChildName1,
                                                    std::string_view pChildName2,
                                                    std::string_view pChildName3,
                                                    std::string_view pChildName4) {
    // Names "A", "B", "C", "D" give A under the start, B under A, C under B and then D under C.
    return getChildSceneNode(getChildSceneNode(pSceneNode, pChildName1, pChildName2, pChildName3),
                             pChildName4);
}

}  // namespace Assets::Scripts::UUtility::Util
