#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/PassList.h"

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

    // The per-frame passes' lists of this scene's components (see PassList), kept by the World: the
    // roots listed so far lead mRoots, in order, and roots added since follow them.
    std::array<PassList, kFramePassCount> mPassLists;
    SceneNode* mTailRoot = nullptr;  // the last listed root, whose entries end each list
    std::size_t mUnlistedRoots = 0;
    bool mListsStale = true;  // to be listed again from the roots
    bool mTailStale = false;  // the last listed root's entries to be listed again
    // Listed roots before the last whose trees changed, and the entries of roots moved away.
    std::vector<SceneNode*> mChangedRoots;
    struct Range {
        std::array<std::uint32_t, kFramePassCount> start;
        std::array<std::uint32_t, kFramePassCount> end;
    };
    std::vector<Range> mVacated;
};

}  // namespace engine
