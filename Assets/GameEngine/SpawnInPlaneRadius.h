#pragma once

#include <memory>
#include <vector>

#include "Assets/GameEngine/ObjectTypeSpawn.h"
#include "Assets/Scripts/CUtility/Collections/CList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Prefab;
class SceneNode;
}  // namespace engine

// Creates one kind of thing on a circle of spawnRadius around the player's car, every
// secondsToSpawn seconds while a run is played (states game and bossmode) and the spawner runs.
class SpawnInPlaneRadius : public engine::Behaviour {
    ENGINE_CLONEABLE(SpawnInPlaneRadius)
public:
    using PrefabList = std::vector<std::shared_ptr<const engine::Prefab>>;
    using NodeList = Assets::Scripts::CUtility::Collections::CList<engine::Ref<engine::SceneNode>>;

    SpawnInPlaneRadius() = default;
    // The copy keeps the settings; its lists start empty.
    SpawnInPlaneRadius(const SpawnInPlaneRadius& other);

    PrefabList police;
    PrefabList points;
    PrefabList bonus;
    PrefabList GenericObjects;
    float spawnSecondsOffset = 2.0f;
    float spawnRadius = 15.0f;
    float secondsToSpawn = 5.0f;
    ObjectTypeSpawn objectTypeSpawn = ObjectTypeSpawn::missiles;
    bool spawnWhenTaken = false;
    bool spawnAtStart = false;
    NodeList mCListPolice;
    NodeList mCListGenericObject;
    bool mIsContinueSpawnItem = true;

    void pauseSpawnItem();
    void continueSpawnItem();
    // Starts one spawn routine with the given offset.
    void CallSpawnItem(float offset);
    void RemoveElement_Police(engine::SceneNode* pPolice);
    void destroyAllGenericObjects();
    void explodeAllPoliceWhenClearBoss();

    // The periodic routine: every secondsToSpawn, a spawn with spawnSecondsOffset while running
    // and in a run.
    engine::Routine spawnItemRoutine();
    // Waits for a run, then offset seconds, then creates one object around the car.
    engine::Routine SpawnItem(float offset);

protected:
    void onStart() override;

private:
    // The template array of objectTypeSpawn; null for a type without one.
    const PrefabList* templatesOfType() const;
    void spawnNow();
};
