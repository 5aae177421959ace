/*
 * Makes a scene object from a prefab at the origin, unrotated: the path variant loads the prefab
 * and hands it to the object variant, so both end in one instantiate call, which also receives a
 * null prefab.
 */
#include "Assets/Scripts/UUtility/Template/InstantiateTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Assets::Scripts::UUtility::Template {

engine::SceneNode* InstantiateTemplate::bornByPrefabPath() {
    return bornByPrefabObject(engine::Resources::loadPrefab(kPrefabPath));
}

engine::SceneNode* InstantiateTemplate::bornByPrefabObject(
    const std::shared_ptr<const engine::Prefab>& pPrefabObject) {
    return engine::Object::instantiate(pPrefabObject, engine::Vector3::zero(),
                                       engine::Quaternion::identity());
}

}  // namespace Assets::Scripts::UUtility::Template
