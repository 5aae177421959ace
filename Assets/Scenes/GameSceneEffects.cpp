// The scene effects of the game scene: the cloud field over the ground and the container of the
// trails' copies.
#include <string>

#include "Assets/GameEngine/CloudsSpawner.h"
#include "Assets/GameEngine/Effects/SketchLinesContainer.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scenes/Prefabs/EffectPrefabs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"

namespace GameSceneParts {

void buildSceneEffects() {
    engine::SceneNode::create("SketchLines")->addComponent<SketchLinesContainer>();
    auto* clouds = engine::SceneNode::create("Clouds")->addComponent<CloudsSpawner>();
    for (std::string_view path : EffectPrefabs::kClouds) {
        clouds->cloudsList.push_back(engine::Resources::loadPrefab(std::string(path)));
    }
    clouds->numberOfCloudsToSpawnEachTime = kCloudCount;
    clouds->cloudsSpawnRadius = kCloudRadius;
    clouds->maxDistanceToSpawnNewClouds = kCloudJumpDistance;
}

}  // namespace GameSceneParts
