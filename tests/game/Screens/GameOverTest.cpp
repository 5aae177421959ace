/*
 * Ends runs by losing the last life and follows the ways out of the game-over screen: play again,
 * the ranking on top of it, and shop and menu without a scene reload. The first two paths go
 * through a reload, so the objects of the old run are replaced. The last one keeps the scene, and
 * there the display, boss and missiles must be cleared by the start of the new run itself.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/AView/Boss/BaseBossScript.h"
#include "ScreensFixture.h"

namespace {

TEST_F(ScreensFixture, GameOverShowsTheRecordsAndPlayingAgainStartsANewRun) {
    // A stored best well above what four coins bring, so the best row and the score row must show
    // different numbers.
    records().PPreferencesUser->HighScore = 500;
    records().PPreferencesUser->saveOneFieldToPreferences("HighScore");
    relaunchWith(1, 0);
    startQuietRun();
    takeCoins(4);
    const ScoreHandler& score = *ScoreHandler::instance;
    ASSERT_GT(score.score, 0);
    loseTheLastLife();
    EXPECT_EQ(textAt(gameOverScreen(), "Panel/TextScore"), std::to_string(score.score));
    EXPECT_EQ(textAt(gameOverScreen(), "Panel/RowBest/Value"), "500");
    EXPECT_EQ(textAt(gameOverScreen(), "Panel/RowCoins/Value"), std::to_string(score.specialPoints));
    EXPECT_TRUE(isBannerShown());
    EXPECT_EQ(reportedScores().front(), score.score);
    // The numbers follow the score keeper while the screen shows.
    ScoreHandler::instance->increaseSpecialPoints(10);
    runtime->step();
    EXPECT_EQ(textAt(gameOverScreen(), "Panel/RowCoins/Value"), std::to_string(score.specialPoints));

    // Copied before the reload. From there on the test reads the score keeper through instance
    // again and leaves the reference to the old run alone.
    const int games = score.numberOfGames;
    pressOn(gameOverScreen(), "Panel/ButtonPlay");
    seconds(kMenuEntrySeconds);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->node().activeInHierarchy()) << "the scene reloaded to the menu";
    startRun();
    runtime->step();
    EXPECT_EQ(ScoreHandler::instance->score, 0);
    EXPECT_EQ(ScoreHandler::instance->numberOfGames, games + 1);
    ASSERT_NE(car(), nullptr);
    // loseTheLastLife had forced the count to 1; a new run must begin with its full 4.
    EXPECT_EQ(car()->mLifeCount, 4);
    EXPECT_EQ(level(), "1-1");
}

TEST_F(ScreensFixture, TheRankingOpensOverTheGameOverAndEscapeClosesItFirst) {
    startQuietRun();
    takeCoins(2);
    loseTheLastLife();
    pressOn(gameOverScreen(), "ButtonRank");
    const engine::SceneNode* rank = gameOverScreen()->findChild("PanelRank");
    ASSERT_TRUE(rank->activeInHierarchy());
    // The first row holds the score of the run just lost, so it was reported before the ranking
    // was opened.
    EXPECT_EQ(textAt(rank, "ImageBlack/Row1/TextScore"), std::to_string(ScoreHandler::instance->score));
    pressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(rank->activeSelf());
    EXPECT_TRUE(isShown(gameOverScreen())) << "the first Escape only closes the ranking";
    // With the ranking closed, the same key now reaches the game-over screen, which reloads the
    // scene.
    pressKey(engine::KeyCode::Escape);
    runtime->step();
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->node().activeInHierarchy()) << "the second plays again";
}

// A run that ends during a boss phase, and a new one started without a scene reload (game over,
// shop, menu, play): nothing of the old run comes along.
TEST_F(ScreensFixture, ARunStartedWithoutAReloadStartsClean) {
    using Assets::Scripts::AView::Boss::BaseBossScript;
    relaunchWith(3, 2);
    startRun();
    ASSERT_TRUE(driveUntilLevel("3-4", 80.0));
    drive(12.0);  // the helicopter fires its missiles
    ASSERT_NE(boss(), nullptr);
    // The countdown must be running when the run ends, or the later check that it is off would
    // prove nothing.
    ASSERT_TRUE(display()->mIsCountDownMode);
    loseTheLastLife();

    // Shop and back leads to the menu without a reload, so the same display and boss are still
    // there when the next run starts.
    pressOn(gameOverScreen(), "ButtonShop");
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::shop);
    EXPECT_FALSE(isShown(gameOverScreen()));
    pressOn(screens().shopGUI.get(), "BackButton");
    ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::menu);
    // Gathered in the menu while the old boss still exists. The references turn false when the
    // missiles are destroyed, and empty places in the boss's list are passed over.
    std::vector<engine::Ref<engine::SceneNode>> missiles;
    for (int i = 0; i < boss()->mCListMissile.size(); ++i) {
        if (boss()->mCListMissile[static_cast<std::size_t>(i)]) {
            missiles.push_back(boss()->mCListMissile[static_cast<std::size_t>(i)]);
        }
    }
    ASSERT_FALSE(missiles.empty()) << "missiles still in flight";
    seconds(kMenuEntrySeconds);
    startRun();
    runtime->step();
    // The lost run had reached 3-4; the new one begins at the first part of the stage, with
    // progress by frames and the percentage in place of the countdown.
    EXPECT_EQ(level(), "3-1");
    EXPECT_EQ(display()->mLevelData.mSubLevel, 1);
    EXPECT_TRUE(display()->mLevelData.mIsUpdateByFrame);
    EXPECT_FALSE(display()->mIsCountDownMode);
    EXPECT_FALSE(isShown(display()->mTextTime));
    EXPECT_TRUE(isShown(display()->P_TextPercent));
    EXPECT_EQ(shown(display()->P_TextPercent), "0%");
    EXPECT_TRUE(engine::SceneNode::findObjectsOfType<BaseBossScript>().empty()) << "no boss left";
    for (const auto& missile : missiles) {
        EXPECT_FALSE(missile) << "no boss missile left";
    }
    // Long enough to leave 3-1, which shows that progress really runs and that the reset values
    // are not just standing still.
    drive(25.0);
    EXPECT_EQ(level(), "3-2") << "the stage goes on as in a new run";
}

}  // namespace
