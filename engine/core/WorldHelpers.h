#pragma once

#include <cstddef>
#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/core/World.h"

// Shared by the World's source files (World.cpp, WorldDestruction.cpp, WorldBuilding.cpp,
// WorldFrame.cpp); not part of the engine's interface.
namespace engine::world_detail {

// Rounds of follow-up work (objects started, destroyed or created by the hooks of the round before)
// handled within one call before the rest waits for the next frame.
inline constexpr int kMaxRounds = 8;

// Runs a hook; what it throws goes to the log.
template <class Call>
void guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::logException(e);
    } catch (...) {
        Debug::logError("A hook threw an unknown exception");
    }
}

// The node and its subtree, parents first.
inline void collectSubtree(SceneNode& node, std::vector<SceneNode*>& out) {
    out.push_back(&node);
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        collectSubtree(*node.child(i), out);
    }
}

// A snapshot of the node's components, which hooks may add to or remove from.
inline std::vector<Component*> componentsOf(const SceneNode& node) {
    std::vector<Component*> out;
    out.reserve(node.componentCount());
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        out.push_back(node.component(i));
    }
    return out;
}

}  // namespace engine::world_detail

namespace engine {

inline void World::hookStateChanged(Component& component) {
    if (component.mListScene != nullptr) {
        listedStateChanged(component);
    }
}

}  // namespace engine
