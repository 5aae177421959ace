#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Prefab;
}

// Places the player's car in the scene: one at the origin on its first frame, and a new one
// whenever a run starts without a car.
class PlayerManager : public engine::Behaviour {
    ENGINE_CLONEABLE(PlayerManager)
public:
    static inline engine::Ref<PlayerManager> instance;

    PlayerManager() = default;
    PlayerManager(const PlayerManager& other) = default;

    // The object template of the player's car.
    std::shared_ptr<const engine::Prefab> planeToSpawn;

    // Clones planeToSpawn at the world origin with the template's own rotation; null (and an
    // error line) without a template.
    engine::SceneNode* SpawnNewPlane();

protected:
    void onCreate() override;
    void onStart() override;
};
