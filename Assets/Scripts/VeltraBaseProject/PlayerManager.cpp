/*
 * Registers itself as the shared instance on creation and clones the first car when its first
 * frame starts; later cars come through the same public method.
 */
#include "Assets/Scripts/VeltraBaseProject/PlayerManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Vector3.h"

void PlayerManager::onCreate() {
    instance = this;
}

void PlayerManager::onStart() {
    SpawnNewPlane();
}

engine::SceneNode* PlayerManager::SpawnNewPlane() {
    if (!planeToSpawn) {
        engine::Debug::logError("PlayerManager.SpawnNewPlane: no planeToSpawn");
        return nullptr;
    }
    engine::SceneNode* plane = engine::Object::instantiate(planeToSpawn);
    // A failed clone is handed back as null too, so callers must check the result.
    if (plane != nullptr) {
        plane->transform().setPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    return plane;
}
