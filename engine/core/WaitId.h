#pragma once

#include <cstdint>

namespace engine {

// One registered wait of a suspended routine in the RoutineScheduler (slot index and generation).
struct WaitId {
    std::uint32_t index = 0xffffffffu;
    std::uint32_t generation = 0;

    bool valid() const { return index != 0xffffffffu; }
};

}  // namespace engine
