#pragma once

// The identifier of the platform leaderboard.
class GooglePlayLeaderBoardID {
public:
    GooglePlayLeaderBoardID() = delete;

    static constexpr const char* leaderboard_score = "redlightrun_score";
};
