#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Prefab;
class SceneNode;
}  // namespace engine

namespace Assets::Scripts::AView::Item {

// Shows the floating "+N" text of a score gain.
class PlusPointsSpawnerScript : public engine::Behaviour {
    ENGINE_CLONEABLE(PlusPointsSpawnerScript)
public:
    static inline engine::Ref<PlusPointsSpawnerScript> instance;

    PlusPointsSpawnerScript() = default;
    PlusPointsSpawnerScript(const PlusPointsSpawnerScript& other) = default;

    // The floating text; its root carries CaptionFadeOutScript.
    std::shared_ptr<const engine::Prefab> P_PlusPoints_Prefab;

    // "+N" at the position: shown 2 s, faded over 1 s, destroyed after 5 s. Gives the text's
    // object (null without a template).
    engine::SceneNode* spawnPlusPoints(int pPlusScore, const engine::Vector3& pPosition);

protected:
    void onCreate() override;
};

}  // namespace Assets::Scripts::AView::Item
