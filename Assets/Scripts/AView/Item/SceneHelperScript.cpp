/*
 * Drops coin prefabs around a point, reached through the shared instance that onCreate sets.
 */
#include "Assets/Scripts/AView/Item/SceneHelperScript.h"

#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Quaternion.h"

namespace Assets::Scripts::AView::Item {

using ::Assets::Scripts::CUtility::Util::CRandomUtil;

void SceneHelperScript::onCreate() {
    instance = this;
}

// An amount of zero or less makes no coins, as the loop body never runs.
void SceneHelperScript::bornManyCoins(const engine::Vector3& pPos, int pCoinAmount) {
    for (int i = 0; i < pCoinAmount; ++i) {
        const float dx = CRandomUtil::getFloat(-6.0f, 6.0f);
        const float dz = CRandomUtil::getFloat(-6.0f, 6.0f);
        // Only x and z are scattered, so the coins keep the height of pPos: around (10, 0, 20)
        // they land with x from 4 to 16 and z from 14 to 26.
        bornCoins(engine::Vector3(pPos.x + dx, pPos.y, pPos.z + dz));
    }
}

void SceneHelperScript::bornCoins(const engine::Vector3& pPos) {
    const auto prefab = engine::Resources::loadPrefab("PrefabObject/ThisGame/Item/Point");
    if (prefab == nullptr) {
        return;
    }
    engine::Object::instantiate(prefab, pPos, engine::Quaternion::identity());
}

}  // namespace Assets::Scripts::AView::Item
