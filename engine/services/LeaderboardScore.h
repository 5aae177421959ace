#pragma once

#include <cstdint>

namespace engine {

// One score kept by the leaderboard service: the value reported and when (seconds since 1970, UTC).
struct LeaderboardScore {
    std::int64_t score = 0;
    std::int64_t unixSeconds = 0;

    bool operator==(const LeaderboardScore&) const = default;
};

}  // namespace engine
