#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/LeaderboardScore.h"

namespace engine {

// The platform's leaderboard, kept on this device: one local player who signs in at once, and the
// scores reported to each board kept in the stored settings (SettingsStore of the runtime) under
// "Leaderboard:<board>:best" and "Leaderboard:<board>:recent", with the time of the report.
//
// Callbacks run before the call returns, on the main thread. A board id that is empty, longer than
// kMaxBoardIdBytes or holds control characters is refused: an error line, nothing stored, the
// callback gets false. Scores are kept whether or not the player signed in. Stored texts are
// untrusted: entries that do not parse are skipped.
//
// A service of the runtime: current() finds it or makes it.
class LeaderboardService {
public:
    using SignInCallback = std::function<void(bool)>;
    using ReportCallback = std::function<void(bool)>;
    // Seconds since 1970 (UTC); the system clock unless a test sets another.
    using Clock = std::function<std::int64_t()>;

    static constexpr std::size_t kMaxBoardIdBytes = 256;
    // Reports kept per board, the newest first.
    static constexpr std::size_t kRecentCount = 10;
    // Name of the local player once signed in.
    static constexpr const char* kLocalPlayerName = "Player";

    LeaderboardService();

    // The current runtime's service, made on first use; null (error line) without a runtime.
    static LeaderboardService* current();

    // Signs the local player in: always succeeds; the callback (if any) gets true.
    void signIn(const SignInCallback& pCallback = {});
    bool isSignedIn() const { return mIsSignedIn; }
    // The signed-in player's name; empty before sign-in.
    std::string localPlayerName() const;

    // Keeps pScore with the time for the board; the callback gets whether it was kept. False from
    // the call too when refused.
    bool reportScore(std::string_view pBoardId, std::int64_t pScore, const ReportCallback& pCallback = {});

    // The highest score reported to the board (the earliest of equal ones), none when there is none
    // or the id is refused.
    std::optional<LeaderboardScore> bestScore(std::string_view pBoardId) const;
    // The last kRecentCount reports to the board, the newest first.
    std::vector<LeaderboardScore> recentScores(std::string_view pBoardId) const;

    // Whether the board id is accepted (no line written).
    static bool isValidBoardId(std::string_view pBoardId);

    void setClock(Clock pClock);

private:
    bool checkBoardId(std::string_view pBoardId, std::string_view pOperation) const;
    std::int64_t now() const;

    bool mIsSignedIn = false;
    Clock mClock;
};

}  // namespace engine
