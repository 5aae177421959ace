#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneNode;

// A loaded scene: a name and its ordered root nodes. The runtime keeps the loaded scenes and one
// more, "DontDestroyOnLoad", for the nodes kept across loads.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return mName; }
    std::size_t rootCount() const { return mRoots.size(); }
    SceneNode* root(std::size_t index) const { return index < mRoots.size() ? mRoots[index].get() : nullptr; }
    std::vector<SceneNode*> rootNodes() const;
    // The first root node of that name, or null.
    SceneNode* findRoot(std::string_view name) const;

private:
    friend class World;
    friend class SceneNode;

    std::string mName;
    std::vector<std::unique_ptr<SceneNode>> mRoots;
};

}  // namespace engine
