/*
 * Creates explosion effects from a template and lets callers do so without holding a spawner. The
 * static entry goes through the instance set on creation, so the spawner must exist before an
 * explosion can show.
 */
#include "Assets/GameEngine/ExplosionSpawner.h"

#include "Assets/GameEngine/FieldSoundUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"

void ExplosionSpawner::onCreate() {
    instance = this;
}

engine::SceneNode* ExplosionSpawner::SpawnExplosion(const engine::Vector3& position) {
    if (explosionEffect == nullptr) {
        engine::Debug::logWarning("ExplosionSpawner: no explosionEffect");
        return nullptr;
    }
    engine::SceneNode* effect = engine::Object::instantiate(explosionEffect);
    if (effect == nullptr) {
        return nullptr;
    }
    effect->transform().setPosition(position);
    // The sound option is read once, at creation; changing it later does not touch an effect
    // already playing. An effect without a source on its root is left alone.
    if (engine::AudioSource* source = effect->getComponent<engine::AudioSource>()) {
        source->setMute(!FieldSoundUtil::isSoundOn());
    }
    return effect;
}

void ExplosionSpawner::spawnAt(const engine::Vector3& position) {
    ExplosionSpawner* spawner = instance.get();
    if (spawner == nullptr) {
        engine::Debug::log("ExplosionSpawner: no instance");
        return;
    }
    spawner->SpawnExplosion(position);
}
