#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Process-wide table of object slots behind every Ref. A slot's generation grows each time it is
// released, so a stale (index, generation) pair never finds a later object in the same slot. The
// table is an allocator only: it outlives runtimes, and a Ref kept from an earlier runtime stays
// false. Main thread only.
class ObjectTable {
public:
    static constexpr std::uint32_t kNoIndex = 0xffffffffu;

    struct Handle {
        std::uint32_t index = kNoIndex;
        std::uint32_t generation = 0;
    };

    ObjectTable() = delete;

    static Handle allocate(Object* object);
    // Frees the slot; lookups of the handle give null from now on. Stale handles are ignored.
    static void release(Handle handle);

    static Object* lookup(std::uint32_t index, std::uint32_t generation) {
        if (index >= sSlots.size()) {
            return nullptr;
        }
        const Slot& slot = sSlots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }
    static Object* lookup(Handle handle) { return lookup(handle.index, handle.generation); }

    static std::size_t liveCount() { return sLive; }

    [[noreturn]] static void throwEmptyRef();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = kNoIndex;
    };

    static inline std::vector<Slot> sSlots;
    static inline std::uint32_t sFreeHead = kNoIndex;
    static inline std::size_t sLive = 0;
};

}  // namespace engine
