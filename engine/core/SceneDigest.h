#pragma once

#include <cstdint>

namespace engine {

// A digest of what the current runtime simulates: the clock (frame count, time, time scale) and, for
// every node of the loaded scenes in tree order, its name, tag, active flag, local position,
// rotation and scale (bit for bit) and the kind and enabled flag of each component. Nodes kept
// across scene loads are left out. Two runs that went the same way give the same digest; 0 without
// a runtime.
std::uint64_t sceneDigest();

}  // namespace engine
