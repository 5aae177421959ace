/*
 * Reports scores to the local LeaderboardService and reads back the best and the recent ones,
 * within a run and after a restart. The fixture's open() starts a runtime on a temporary data
 * folder and can be called again to act as the next run of the application. The clock hands out
 * 1000, 1001 and so on, so the time in an expected score tells which report it came from. The last
 * tests cover refused board ids and stored texts that do not parse.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/LeaderboardService.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using Scores = std::vector<LeaderboardScore>;

// A headless runtime on a data folder that outlives it, with the log collected and a clock that
// counts up from 1000 s, one second a report.
class LeaderboardServiceTest : public ::testing::Test {
protected:
    LeaderboardServiceTest() { open(); }

    // Ends the old runtime before the new one opens the same folder. The service pointer and the
    // clock belong to a runtime and are set anew each time; mNow and mLog carry on, so times keep
    // rising across a restart.
    void open() {
        mRuntime.reset();
        RuntimeOptions options;
        options.logToConsole = false;
        options.dataDir = mData.path();
        mRuntime = std::make_unique<Runtime>(options);
        mRuntime->logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, LogType) { mLog.push_back(message); });
        mService = LeaderboardService::current();
        mService->setClock([this] { return mNow++; });
    }

    TempFolder mData;
    std::unique_ptr<Runtime> mRuntime;
    LeaderboardService* mService = nullptr;
    std::vector<std::string> mLog;
    std::int64_t mNow = 1000;
};

TEST_F(LeaderboardServiceTest, SignInSucceedsWithItsCallback) {
    EXPECT_FALSE(mService->isSignedIn());
    EXPECT_EQ(mService->localPlayerName(), "");
    std::vector<bool> results;
    mService->signIn([&results](bool ok) { results.push_back(ok); });
    // The callback has run by the time signIn() returns.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(mService->isSignedIn());
    EXPECT_EQ(mService->localPlayerName(), "Player");
    EXPECT_EQ(LeaderboardService::current(), mService);
}

TEST_F(LeaderboardServiceTest, KeepsTheBestAndTheRecentScoresPerBoard) {
    std::vector<bool> results;
    const auto record = [&results](bool ok) { results.push_back(ok); };
    // These five get the times 1000 to 1004, and the report to "other" gets 1005.
    for (std::int64_t score : {100, 50, 300, 300, 20}) {
        EXPECT_TRUE(mService->reportScore("board", score, record));
    }
    mService->reportScore("other", 7);
    EXPECT_EQ(results, std::vector<bool>(5, true));
    // The first of two equal best scores stays.
    EXPECT_EQ(mService->bestScore("board"), (LeaderboardScore{300, 1002}));
    // Newest first, with equal scores kept as entries of their own.
    EXPECT_EQ(mService->recentScores("board"),
              (Scores{{20, 1004}, {300, 1003}, {300, 1002}, {50, 1001}, {100, 1000}}));
    EXPECT_EQ(mService->recentScores("other"), (Scores{{7, 1005}}));
    EXPECT_FALSE(mService->bestScore("none"));
    EXPECT_TRUE(mService->recentScores("none").empty());
    // Ids that differ only where the keys are joined do not meet.
    mService->reportScore("board:best", 1);
    // With keys of the form used in the last test, "Leaderboard:b:best", the id "board:best"
    // joined plainly could touch the key that holds the best of "board". The 300 must survive the
    // 1 reported there.
    EXPECT_EQ(mService->bestScore("board")->score, 300);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(LeaderboardServiceTest, RecentScoresKeepTheLastTenAndExtremeValues) {
    // Scores 0 to 14 go in and the last ten stay, 14 down to 5.
    for (int i = 0; i < 15; ++i) {
        mService->reportScore("b", i);
    }
    const Scores recent = mService->recentScores("b");
    ASSERT_EQ(recent.size(), LeaderboardService::kRecentCount);
    EXPECT_EQ(recent.front().score, 14);
    EXPECT_EQ(recent.back().score, 5);
    EXPECT_EQ(mService->bestScore("b")->score, 14);

    const std::int64_t low = std::numeric_limits<std::int64_t>::min();
    const std::int64_t high = std::numeric_limits<std::int64_t>::max();
    mService->reportScore("x", low);
    // The lowest possible score must count as a best, so "no score yet" cannot be told by a
    // minimum value.
    EXPECT_EQ(mService->bestScore("x")->score, low);
    mService->reportScore("x", high);
    EXPECT_EQ(mService->bestScore("x")->score, high);
    // Index 1 is the older of the two: both ends of the 64-bit range come back exact.
    EXPECT_EQ(mService->recentScores("x")[1].score, low);
}

TEST_F(LeaderboardServiceTest, ScoresSurviveANewRuntimeOnTheSameDataFolder) {
    mService->signIn();
    mService->reportScore("leaderboard_score", 420);
    mService->reportScore("leaderboard_score", 360);
    // The service pointer from before this call is no longer valid; open() has replaced it.
    open();
    EXPECT_FALSE(mService->isSignedIn());  // sign-in is per application run
    // The time comes back with the score: 1000, from the first report before the restart.
    EXPECT_EQ(mService->bestScore("leaderboard_score"), (LeaderboardScore{420, 1000}));
    EXPECT_EQ(mService->recentScores("leaderboard_score"), (Scores{{360, 1001}, {420, 1000}}));
}

TEST_F(LeaderboardServiceTest, RefusesBadBoardIdsWithAnErrorLineAndAFalseCallback) {
    // The id with a NUL is built with its length, as a plain literal would end at the NUL and
    // become "a", a valid id.
    const std::vector<std::string> bad = {
        "",          "a\nb",    std::string("a\0b", 3),
        "tab\there", "del\x7f", std::string(LeaderboardService::kMaxBoardIdBytes + 1, 'x')};
    // Counted before the refusals and again after them, so a refused report that stored anything
    // would show.
    const std::size_t keys = StoredSettings::store().size();
    for (const std::string& id : bad) {
        SCOPED_TRACE(testing::PrintToString(id));
        // Cleared for each id, so the single line expected below belongs to this one.
        mLog.clear();
        std::vector<bool> results;
        EXPECT_FALSE(mService->reportScore(id, 10, [&results](bool ok) { results.push_back(ok); }));
        EXPECT_EQ(results, std::vector<bool>{false});
        ASSERT_EQ(mLog.size(), 1u);
        EXPECT_NE(mLog[0].find("LeaderboardService: reportScore refused"), std::string::npos);
        // An id with a line break must not split the log line it is quoted in.
        EXPECT_EQ(mLog[0].find('\n'), std::string::npos);
        EXPECT_FALSE(mService->bestScore(id));
        EXPECT_TRUE(mService->recentScores(id).empty());
    }
    EXPECT_EQ(StoredSettings::store().size(), keys);
    // The longest id accepted, and text that is not ASCII.
    EXPECT_TRUE(mService->reportScore(std::string(LeaderboardService::kMaxBoardIdBytes, 'x'), 1));
    // The limit counts bytes, and these three characters take nine in UTF-8. Bytes above 0x7F must
    // not be taken for control characters.
    EXPECT_TRUE(mService->reportScore("排行榜", 1));
}

TEST_F(LeaderboardServiceTest, StoredTextsThatDoNotParseAreSkipped) {
    StoredSettings::setString("Leaderboard:b:best", "junk");
    // A line is a score, one space and a time. "junk" and "9 x" are not numbers, " 1 2" starts
    // with a space and "6 8 9" has a third field; "5 7" and "3 4" remain, in their order.
    StoredSettings::setString("Leaderboard:b:recent", "junk\n5 7\n9 x\n 1 2\n6 8 9\n3 4");
    EXPECT_FALSE(mService->bestScore("b"));
    EXPECT_EQ(mService->recentScores("b"), (Scores{{5, 7}, {3, 4}}));
    mService->reportScore("b", 2);
    // The best is not rebuilt from the recent scores: 2 becomes the best over the unreadable text
    // although a 5 is among them.
    EXPECT_EQ(mService->bestScore("b"), (LeaderboardScore{2, 1000}));
    EXPECT_EQ(mService->recentScores("b"), (Scores{{2, 1000}, {5, 7}, {3, 4}}));
}

}  // namespace
}  // namespace engine
