/*
 * Keeps the process-wide table of scene builders and passes every question about loaded scenes on
 * to the current runtime's world. The table is guarded by a mutex; the world calls are not.
 * Without a runtime the queries answer null, zero or false.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <mutex>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, SceneManager::SceneBuilder, std::less<>> scenes;
};

Registry& registry() {
    // Built on first use, so a registration made during static initialisation in another source
    // file finds it ready.
    static Registry r;
    return r;
}

World* currentWorld() {
    Runtime* r = Runtime::current();
    return r != nullptr ? &r->world() : nullptr;
}

}  // namespace

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    Registry& r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    // Registering a name again replaces its builder.
    r.scenes[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) {
    Registry& r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    return r.scenes.find(name) != r.scenes.end();
}

SceneManager::SceneBuilder SceneManager::builderOf(std::string_view name) {
    Registry& r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.scenes.find(name);
    // Returns a copy made under the lock. The caller runs it after the mutex is released, so a
    // builder may itself use the registry without deadlock. An unknown name gives an empty
    // function, to be tested before calling.
    return it != r.scenes.end() ? it->second : SceneBuilder();
}

void SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    World* world = currentWorld();
    if (world == nullptr) {
        Debug::logError("SceneManager.loadScene: no runtime is current");
        return;
    }
    // The name is copied into a string because the load may wait until the end of the frame, when
    // the caller's view could be gone.
    world->requestSceneLoad(std::string(name), mode == LoadSceneMode::Additive);
}

void SceneManager::reloadActiveScene() {
    if (World* world = currentWorld()) {
        world->requestSceneLoad(world->activeScene().name(), false);
    }
}

Scene* SceneManager::activeScene() {
    World* world = currentWorld();
    return world != nullptr ? &world->activeScene() : nullptr;
}

bool SceneManager::setActiveScene(Scene* scene) {
    World* world = currentWorld();
    return world != nullptr && world->setActiveScene(scene);
}

std::size_t SceneManager::sceneCount() {
    World* world = currentWorld();
    return world != nullptr ? world->sceneCount() : 0;
}

Scene* SceneManager::sceneAt(std::size_t index) {
    World* world = currentWorld();
    return world != nullptr ? world->sceneAt(index) : nullptr;
}

Scene* SceneManager::sceneByName(std::string_view name) {
    World* world = currentWorld();
    return world != nullptr ? world->sceneByName(name) : nullptr;
}

}  // namespace engine
