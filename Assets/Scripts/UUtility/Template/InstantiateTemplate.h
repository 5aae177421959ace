#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace engine {
class Prefab;
class SceneNode;
}  // namespace engine

namespace Assets::Scripts::UUtility::Template {

// A skeleton showing how an object is made from its template, at the origin with no rotation.
class InstantiateTemplate : public engine::Behaviour {
    ENGINE_CLONEABLE(InstantiateTemplate)
public:
    static constexpr const char* kPrefabPath = "PrefabObject/ThisGame/Boss/TankObject";

    InstantiateTemplate() = default;
    InstantiateTemplate(const InstantiateTemplate& other) = default;

    // From the template at kPrefabPath; null (with the engine's error line) when there is none.
    engine::SceneNode* bornByPrefabPath();
    // From the template given; null for none.
    engine::SceneNode* bornByPrefabObject(const std::shared_ptr<const engine::Prefab>& pPrefabObject);
};

}  // namespace Assets::Scripts::UUtility::Template
