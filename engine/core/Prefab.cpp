/*
 * Keeps prefabs in a process-wide map from path to shared pointer, with a mutex held around each
 * access. Builders run outside that lock, when build is called.
 */
#include "engine/core/Prefab.h"

#include <map>
#include <mutex>

#include "engine/core/SceneNode.h"

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> prefabs;
};

Registry& registry() {
    // Constructed on first use, so registering during static initialization works whatever the
    // order of the source files.
    static Registry r;
    return r;
}

}  // namespace

Prefab::Prefab(std::string path, Builder builder) : mPath(std::move(path)), mBuilder(std::move(builder)) {
    // "Item/Point" gives "Point"; a path without a slash is the whole name.
    const std::size_t slash = mPath.find_last_of('/');
    mName = slash == std::string::npos ? mPath : mPath.substr(slash + 1);
}

void Prefab::build(SceneNode& root) const {
    if (mBuilder) {
        mBuilder(root);
    }
}

std::shared_ptr<const Prefab> Prefab::registerPrefab(std::string path, Builder builder) {
    // The path is copied here because it is moved into the map key below.
    auto prefab = std::make_shared<const Prefab>(path, std::move(builder));
    Registry& r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    r.prefabs[std::move(path)] = prefab;
    return prefab;
}

std::shared_ptr<const Prefab> Prefab::find(std::string_view path) {
    Registry& r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.prefabs.find(path);
    // The shared pointer keeps the prefab alive for its holder after it is replaced or
    // unregistered.
    return it != r.prefabs.end() ? it->second : nullptr;
}

bool Prefab::unregisterPrefab(std::string_view path) {
    Registry& r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.prefabs.find(path);
    if (it == r.prefabs.end()) {
        return false;
    }
    r.prefabs.erase(it);
    return true;
}

}  // namespace engine
