#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Prefab;
class SceneNode;
}  // namespace engine

// A field of clouds around the player's car: made once, on the first frame, scattered over a disc
// of cloudsSpawnRadius about the car, as children of the spawner; the whole compound jumps to the
// car whenever the car is more than maxDistanceToSpawnNewClouds from where it last jumped.
class CloudsSpawner : public engine::Behaviour {
    ENGINE_CLONEABLE(CloudsSpawner)
public:
    // Clouds float this high over the car's ground.
    static constexpr float kCloudHeight = 1.0f;

    CloudsSpawner() = default;
    // The copy keeps the settings, not the clouds.
    CloudsSpawner(const CloudsSpawner& other);

    // The cloud templates, picked uniformly for each cloud.
    std::vector<std::shared_ptr<const engine::Prefab>> cloudsList;
    std::int32_t numberOfCloudsToSpawnEachTime = 35000;
    float maxDistanceToSpawnNewClouds = 500.0f;
    float cloudsSpawnRadius = 800.0f;
    // The clouds made.
    std::vector<engine::Ref<engine::SceneNode>> lastSpawnedCloudsCompound;

protected:
    void onStart() override;

private:
    void spawnClouds();
    engine::Routine followCar();
};
