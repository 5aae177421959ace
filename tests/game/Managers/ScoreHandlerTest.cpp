/*
 * Checks how the score keeper counts a run, raises records and stores them. Points go in through
 * increaseScore, and the results are read from its fields, from the stored settings or from the
 * records holder. Restarting the runtime on the same data folder shows what is really kept. What
 * belongs to a run (score, secondary score, the record flag) is told apart from what lasts (best
 * and lifetime score, special points, number of games).
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Assets/Scripts/AView/Pref/PreferencesUser.h"
#include "ManagersFixture.h"
#include "engine/storage/StoredSettings.h"

namespace managers_test {
namespace {

using Assets::Scripts::AView::Data::SingletonData;

// Written out here and not taken from the code, so a change of the stored key, which would lose
// players' records, makes a test fail.
const std::string kHighScoreKey = "Assets.Scripts.AView.Pref.PreferencesUser.HighScore";
const std::string kLifetimeKey = "Assets.Scripts.AView.Pref.PreferencesUser.LifetimeScore";

TEST_F(ManagersTest, AFreshInstallationStartsAtZero) {
    buildScene();
    EXPECT_EQ(mScore->specialPoints, 0);
    EXPECT_EQ(mScore->numberOfGames, 0);
    EXPECT_EQ(mScore->highScore, 0);
    EXPECT_EQ(mScore->lifetimeScore, 0);
    EXPECT_TRUE(mScore->getIsCountScore());  // counting is on from creation
    // Building the managers only reads the counter; the key first appears when a run starts.
    EXPECT_FALSE(engine::StoredSettings::hasKey("NUMBEROFGAMES"));
    mManager->StartGame(GameState::game);
    EXPECT_EQ(engine::StoredSettings::getInt("NUMBEROFGAMES"), 1);
}

TEST_F(ManagersTest, BeatingTheBestScoreRaisesTheEventOncePerRun) {
    buildScene();
    // Set after buildScene, as the first frame loads the stored best. The score then goes 10, 20,
    // 30, 40: 30 is the first to pass 25 and raises the event, while 40 only lifts the record
    // further.
    mScore->highScore = 25;
    std::vector<int> raised;
    mScore->OnScoredHighscore.add([&raised](int score) { raised.push_back(score); });
    mManager->StartGame(GameState::game);

    for (const int points : {10, 10, 10, 10}) {
        mScore->increaseScore(points);
    }
    EXPECT_EQ(raised, std::vector<int>{30});
    EXPECT_EQ(mScore->highScore, 40);
    EXPECT_EQ(SingletonData::getInstance()->PPreferencesUser->HighScore, 40);

    mManager->StartGame(GameState::game);  // the next run may raise it again
    // The record now stands at 40: 20 stays below it, 20 + 25 = 45 passes it and raises the event
    // a second time.
    for (const int points : {20, 25}) {
        mScore->increaseScore(points);
    }
    EXPECT_EQ(raised, (std::vector<int>{30, 45}));
}

TEST_F(ManagersTest, PointsAfterGameOverChangeNoScore) {
    buildScene();
    mManager->StartGame(GameState::game);
    mScore->increaseScore(10);
    // Counting stops within the call; the delay of one second only concerns the screen.
    mManager->GameOver(1.0f);
    mScore->increaseScore(40);
    EXPECT_EQ(mScore->score, 10);
    EXPECT_EQ(mScore->lifetimeScore, 10);
    EXPECT_EQ(mScore->highScore, 10);
    mScore->increaseSpecialPoints(1);  // the currency counts regardless
    EXPECT_EQ(engine::StoredSettings::getInt("SPECIALPOINTS"), 1);
}

TEST_F(ManagersTest, RecordsSurviveANewRuntimeOnTheSameDataFolder) {
    buildScene();
    mManager->StartGame(GameState::game);
    mScore->increaseScore(1234);
    mScore->increaseSpecialPoints(7);
    mScore->removeSpecialPoints(2);

    const std::string storedBest = engine::StoredSettings::getString(kHighScoreKey);
    EXPECT_FALSE(storedBest.empty());
    EXPECT_EQ(storedBest.find("1234"), std::string::npos);  // scrambled, not the plain number
    // The record is stored as text, so reading it as a number gives the fallback.
    EXPECT_EQ(engine::StoredSettings::getInt(kHighScoreKey, -1), -1);

    startRuntime();
    buildScene();
    EXPECT_EQ(mScore->highScore, 1234);
    EXPECT_EQ(mScore->lifetimeScore, 1234);
    // 7 gained less 2 removed. The run's own score is not stored and starts at 0 again.
    EXPECT_EQ(mScore->specialPoints, 5);
    EXPECT_EQ(mScore->numberOfGames, 1);
    EXPECT_EQ(mScore->score, 0);
}

TEST_F(ManagersTest, ScoresSavedThroughAMenuLoadedHolderToo) {
    SingletonData& data = *SingletonData::getInstance();  // what the main menu does first
    // The holder is loaded and saved before any manager exists; the score keeper has to pick up
    // that 300 and not replace it with 0.
    data.checkInitialAllPreference(false);
    data.loadAllPreference();
    data.PPreferencesUser->HighScore = 300;
    data.PPreferencesUser->saveOneFieldToPreferences("HighScore");
    buildScene();
    EXPECT_EQ(mScore->highScore, 300);
    // 10 is far below 300, so neither the record nor the flag may change.
    mScore->increaseScore(10);
    EXPECT_EQ(mScore->highScore, 300);
    EXPECT_FALSE(mScore->highscoreScoredInThisSession);
}

TEST_F(ManagersTest, CountersHoldAtTheEndOfTheirRange) {
    buildScene();
    mScore->increaseScore(INT_MAX);
    // INT_MAX + 5 does not fit into an int, and signed overflow is undefined, so the counters must
    // stop at the limit.
    mScore->increaseScore(5);
    EXPECT_EQ(mScore->score, INT_MAX);
    EXPECT_EQ(mScore->lifetimeScore, INT_MAX);
    // Removing a negative amount adds. -INT_MIN is one more than INT_MAX and can't be formed as an
    // int, so this checks that the limit is applied before the sign is turned.
    mScore->removeSpecialPoints(INT_MIN);
    EXPECT_EQ(mScore->specialPoints, INT_MAX);
}

TEST_F(ManagersTest, ResetClearsTheRunOnly) {
    buildScene();
    mScore->increaseScore(30);
    mScore->increaseSecondaryScore(4);
    // Called directly, without a new run: the 30 points leave the run's score but stay in the best
    // and lifetime scores.
    mScore->reset();
    EXPECT_EQ(mScore->score, 0);
    EXPECT_EQ(mScore->secondaryScore, 0);
    EXPECT_FALSE(mScore->highscoreScoredInThisSession);
    EXPECT_EQ(mScore->highScore, 30);
    EXPECT_EQ(mScore->lifetimeScore, 30);
}

}  // namespace
}  // namespace managers_test
