#pragma once

#include <cstdint>

namespace engine {

// Names one started routine (or invoke) for stopRoutine / cancelInvoke. A handle of a routine that
// has ended names nothing; a default handle names nothing.
struct RoutineHandle {
    std::uint32_t index = 0xffffffffu;
    std::uint32_t generation = 0;

    bool valid() const { return index != 0xffffffffu; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
