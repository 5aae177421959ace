#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The per-frame passes: fixed update, update, late update, interface.
inline constexpr int kFramePassCount = 4;

// One per-frame pass's components of one scene, in tree order: the components on active nodes that
// may have the pass's hook. `calls` holds the component where its hook may run now and a component
// with empty hooks where it may not (disabled, deactivated since the listing, not started, being
// destroyed), so the pass is a plain loop over `calls`. `members` holds the components themselves,
// null where one left (a hole, dropped when they grow many). Kept by the World.
struct PassList {
    static constexpr std::uint32_t kNoSlot = 0xffffffffu;

    std::vector<Component*> calls;
    std::vector<Component*> members;
    std::size_t holes = 0;
    // Holes left as room to spare when the lists were last made or packed.
    std::size_t spare = 0;
    // Where the entries of the scene's last listed root begin.
    std::size_t tailStart = 0;

    bool holds(std::uint32_t slot, const Component* component) const {
        return slot < members.size() && members[slot] == component;
    }
    void clear() {
        calls.clear();
        members.clear();
        holes = 0;
        spare = 0;
        tailStart = 0;
    }
};

}  // namespace engine
