/*
 * Gives the game one place to pause, resume and clear its spawners. onCreate publishes the
 * instance and gathers the spawners into mCList, which the methods for all of them walk, skipping
 * empty references.
 */
#include "Assets/GameEngine/SpawnerManager.h"

#include "Assets/GameEngine/SpawnInPlaneRadius.h"
#include "engine/core/CloneMap.h"

void SpawnerManager::onCreate() {
    instance = this;
    // Starting from an empty list keeps each spawner from being entered twice.
    mCList.clear();
    mCList.add(coinspawner);
    mCList.add(policeSpawner);
    mCList.add(bonusspawner);
    mCList.add(BallSpawner);
    mCList.add(BananaSpawner);
    mCList.add(BombSpawner);
    mCList.add(BoxSpawner);
}

void SpawnerManager::pauseSpawnItem_All() {
    for (const auto& spawner : mCList) {
        if (SpawnInPlaneRadius* s = spawner.get()) {
            s->pauseSpawnItem();
        }
    }
}

void SpawnerManager::continueSpawnItem_All() {
    for (const auto& spawner : mCList) {
        if (SpawnInPlaneRadius* s = spawner.get()) {
            s->continueSpawnItem();
        }
    }
}

void SpawnerManager::destroyItem_All() {
    for (const auto& spawner : mCList) {
        if (SpawnInPlaneRadius* s = spawner.get()) {
            // Clears the generic lists only; police cars are kept in a separate list and stay.
            s->destroyAllGenericObjects();
        }
    }
}

// Coins, bonuses, balls and boxes stay. Police cars are exploded, so each wreck is reported,
// instead of being silently destroyed.
void SpawnerManager::destroyBadItem_All() {
    if (SpawnInPlaneRadius* s = policeSpawner.get()) {
        s->explodeAllPoliceWhenClearBoss();
    }
    if (SpawnInPlaneRadius* s = BananaSpawner.get()) {
        s->destroyAllGenericObjects();
    }
    if (SpawnInPlaneRadius* s = BombSpawner.get()) {
        s->destroyAllGenericObjects();
    }
}

void SpawnerManager::remapReferences(const engine::CloneMap& map) {
    map.remap(coinspawner);
    map.remap(policeSpawner);
    map.remap(bonusspawner);
    map.remap(BallSpawner);
    map.remap(BananaSpawner);
    map.remap(BombSpawner);
    map.remap(BoxSpawner);
}
