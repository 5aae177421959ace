/*
 * Recycles object slots through a free list linked by index inside the slot vector, growing the
 * vector only when the list is empty.
 */
#include "engine/core/ObjectTable.h"

#include <stdexcept>

namespace engine {

ObjectTable::Handle ObjectTable::allocate(Object* object) {
    std::uint32_t index = sFreeHead;
    if (index == kNoIndex) {
        index = static_cast<std::uint32_t>(sSlots.size());
        sSlots.emplace_back();
    } else {
        sFreeHead = sSlots[index].nextFree;
    }
    Slot& slot = sSlots[index];
    slot.object = object;
    slot.nextFree = kNoIndex;
    ++sLive;
    return {index, slot.generation};
}

void ObjectTable::release(Handle handle) {
    if (handle.index >= sSlots.size()) {
        return;
    }
    Slot& slot = sSlots[handle.index];
    // Releasing twice is harmless: a slot freed at generation 1 moves to 2, so handle (3, 1) no
    // longer matches slot 3, even after reuse.
    if (slot.generation != handle.generation || slot.object == nullptr) {
        return;
    }
    slot.object = nullptr;
    // Generation 0 is never handed out, so a default handle never matches.
    slot.generation = slot.generation == 0xffffffffu ? 1u : slot.generation + 1u;
    slot.nextFree = sFreeHead;
    sFreeHead = handle.index;
    --sLive;
}

void ObjectTable::throwEmptyRef() {
    throw std::logic_error("Ref: the object is destroyed or was never set");
}

}  // namespace engine
