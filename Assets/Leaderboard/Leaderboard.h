#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Leaderboard/GooglePlayLeaderBoardID.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

// The platform leaderboard: signs in once per application start and receives the run's score at
// game over. The first one survives scene loads; a copy in a reloaded scene removes itself.
class Leaderboard : public engine::Behaviour {
    ENGINE_CLONEABLE(Leaderboard)
public:
    static inline engine::Ref<Leaderboard> instance;

    Leaderboard() = default;
    Leaderboard(const Leaderboard& other) = default;

    // The identifier of the platform leaderboard (a scene setting).
    std::string googlePlayLeaderboardID = GooglePlayLeaderBoardID::leaderboard_score;
    // The identifier in use.
    std::string leaderboardIdToUse;
    // The last sign-in succeeded.
    bool isLogged = false;

    // Asks the platform's local user to authenticate; the completion sets isLogged.
    void signIn();
    // Reports the score to leaderboardIdToUse; the result is ignored.
    void reportScore(std::int64_t score);
    void initialize();
    // The platform's view of the board: on this device, the ranking panel of the scene with the
    // best scores kept.
    void showLeaderboard();
    // The highest different scores kept for leaderboardIdToUse, at most pCount, highest first.
    std::vector<std::int64_t> topScores(std::size_t pCount) const;

protected:
    void onCreate() override;
};
