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

// Creates the explosion effect of every explosion in the game.
class ExplosionSpawner : public engine::Behaviour {
    ENGINE_CLONEABLE(ExplosionSpawner)
public:
    static inline engine::Ref<ExplosionSpawner> instance;

    ExplosionSpawner() = default;
    ExplosionSpawner(const ExplosionSpawner& other) = default;

    std::shared_ptr<const engine::Prefab> explosionEffect;

    // The effect at the position with the template's rotation; muted while the sound option is off.
    // Gives the effect (null without a template).
    engine::SceneNode* SpawnExplosion(const engine::Vector3& position);

    // ExplosionSpawner.instance->SpawnExplosion, or a log line when there is no spawner.
    static void spawnAt(const engine::Vector3& position);

protected:
    void onCreate() override;
};
