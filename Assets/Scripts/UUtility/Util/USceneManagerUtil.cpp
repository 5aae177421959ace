/*
 * Searches the root objects of a scene, and treats the scene at the highest SceneManager index as
 * the last one. The raycaster and active-scene methods each read the scene count afresh, so
 * neither depends on the other having been called.
 */
#include "Assets/Scripts/UUtility/Util/USceneManagerUtil.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Assets::Scripts::UUtility::Util {

engine::SceneNode* USceneManagerUtil::getRootSceneNodeFromScene(const engine::Scene* pScene,
                                                                std::string_view pSceneNodeName) {
    // The name test applies to look-ups by object name; the search by component alone goes through
    // rootCount and rootAt and accepts an unnamed scene.
    if (pScene == nullptr || pScene->name().empty()) {
        return nullptr;
    }
    for (std::size_t i = 0; i < pScene->rootCount(); ++i) {
        engine::SceneNode* root = pScene->root(i);
        if (root != nullptr && root->name() == pSceneNodeName) {
            return root;
        }
    }
    return nullptr;
}

// With rootAt, this lets the template in the header walk the roots while Scene is only
// forward-declared there.
std::size_t USceneManagerUtil::rootCount(const engine::Scene* pScene) {
    return pScene == nullptr ? 0 : pScene->rootCount();
}

engine::SceneNode* USceneManagerUtil::rootAt(const engine::Scene* pScene, std::size_t pIndex) {
    return pScene == nullptr ? nullptr : pScene->root(pIndex);
}

void USceneManagerUtil::raycasterDisableAll_ExceptLastScene() {
    const std::size_t count = engine::SceneManager::sceneCount();
    // Written as i + 1 < count because count - 1 would wrap round for an unsigned 0. Three scenes
    // give indices 0 and 1; one scene gives none.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        auto* raycaster =
            getRootComponentFromScene<engine::GraphicRaycaster>(engine::SceneManager::sceneAt(i), "Canvas");
        if (raycaster != nullptr) {
            raycaster->setEnabled(false);
        }
    }
}

void USceneManagerUtil::activeLastScene() {
    const std::size_t count = engine::SceneManager::sceneCount();
    // Without a scene, count - 1 would wrap to a huge index.
    if (count > 0) {
        engine::SceneManager::setActiveScene(engine::SceneManager::sceneAt(count - 1));
    }
}

}  // namespace Assets::Scripts::UUtility::Util
