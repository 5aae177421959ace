#pragma once

#include <cstdint>

// What a spawner creates; also names the off-screen marker lists.
enum class ObjectTypeSpawn : std::int32_t {
    missiles = 0,
    points = 1,
    bonus = 2,
    police = 3,
    Generic = 4,
};
