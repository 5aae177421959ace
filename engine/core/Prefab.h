#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SceneNode;

// An object template: a builder function registered under its resource path
// ("PrefabObject/ThisGame/Item/Point"). Object::instantiate makes a fresh root node (named after the
// path's last part, with "(Clone)" appended afterwards), lets the builder fill it with children,
// components and settings, places it, and only then runs the hooks of the new tree: onCreate sees
// the settings and the position.
class Prefab {
public:
    using Builder = std::function<void(SceneNode& root)>;

    Prefab(std::string path, Builder builder);

    const std::string& path() const { return mPath; }
    // The last part of the path.
    const std::string& name() const { return mName; }
    void build(SceneNode& root) const;

    // Registers (or replaces) the prefab of the path. The registry is process-wide: prefabs are
    // content, registered once by the program or a test.
    static std::shared_ptr<const Prefab> registerPrefab(std::string path, Builder builder);
    // Null when nothing is registered under the path.
    static std::shared_ptr<const Prefab> find(std::string_view path);
    static bool unregisterPrefab(std::string_view path);

private:
    std::string mPath;
    std::string mName;
    Builder mBuilder;
};

}  // namespace engine
