/*
 * Opens the one-more-chance screen twice in the same run, first accepting and then declining, to
 * check that the run goes on or ends.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"

namespace {

TEST_F(ScreensFixture, OneMoreChanceGoesOnWithTheRunOrEndsIt) {
    startQuietRun();
    takeCoins(2);
    const std::int64_t score = ScoreHandler::instance->score;
    screens().ShowOneMoreChanceGUI();
    ASSERT_TRUE(isShown(chanceScreen()));
    pressOn(chanceScreen(), "Panel/ButtonChance");
    EXPECT_FALSE(isShown(chanceScreen()));
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::game) << "the run goes on";
    // Accepting leaves the flag unset; only the declining branch below sets it.
    EXPECT_FALSE(VeltraGameManager::instance->oneMoreChanceUsed);
    const float gameTime = engine::Time::time();
    takeCoins(1);
    // Clock and score must both move, so the game was not left frozen.
    EXPECT_GT(engine::Time::time(), gameTime);
    EXPECT_GT(ScoreHandler::instance->score, score) << "still counting";

    screens().ShowOneMoreChanceGUI();
    pressOn(chanceScreen(), "Panel/ButtonGameOver");
    EXPECT_FALSE(isShown(chanceScreen()));
    EXPECT_TRUE(VeltraGameManager::instance->oneMoreChanceUsed);
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::gameover);
    // One frame is enough: this way has no slowed second before the game over.
    runtime->step();
    EXPECT_TRUE(isShown(gameOverScreen())) << "at once";
}

}  // namespace
