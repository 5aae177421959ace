/*
 * Drives the game manager through starting a run, game over and reset, and checks what that does
 * to the score, timer, screens, spawners, leaderboard and car. The tests mostly build the
 * fixture's scene, call StartGame or GameOver and then let simulated time pass in frames of 0.05
 * s. Delays are tested from both sides, by running to just before and then just past the moment.
 * Where a partner may be missing, a test removes it or builds the manager alone.
 */
#include <gtest/gtest.h>

#include "Assets/GameEngine/Plane.h"
#include "ManagersFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/services/LeaderboardService.h"
#include "engine/storage/StoredSettings.h"

namespace managers_test {
namespace {

TEST_F(ManagersTest, FirstFrameSetsTheFrameRateAndPlacesACarAtTheOrigin) {
    buildScene();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(mManager->gameState, GameState::menu);
    // Found by the tag that the test car's template sets; buildScene has already run the frame
    // that places the car.
    engine::SceneNode* car = engine::SceneNode::findWithTag("Player");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().position(), engine::Vector3::zero());
    EXPECT_EQ(mManager->mLogFolder, engine::Application::persistentDataPath() + "/MyLog/");
}

TEST_F(ManagersTest, StartGameCountsAGameAndStartsTheRunInTheGivenState) {
    for (const GameState state : {GameState::game, GameState::bossmode}) {
        SCOPED_TRACE(static_cast<int>(state));
        // A new runtime for each state, so the second pass can't lean on what the first one left
        // in memory. The stored game count does carry over, which is why it is compared with
        // `before` and not with 1.
        startRuntime();
        buildScene();
        // Everything a new run has to clear is first set to a used value; otherwise the checks
        // below would pass even if StartGame reset nothing.
        mScore->setIsCountScore(false);
        mScore->score = 70;
        mScore->secondaryScore = 3;
        mScore->highscoreScoredInThisSession = true;
        mTimer->timer = 12.0f;
        mManager->oneMoreChanceUsed = true;
        const int before = mScore->numberOfGames;  // the runs share one data folder

        mManager->StartGame(state);

        EXPECT_EQ(mManager->gameState, state);
        EXPECT_EQ(mScore->numberOfGames, before + 1);
        EXPECT_EQ(engine::StoredSettings::getInt("NUMBEROFGAMES"), before + 1);  // stored at once
        EXPECT_TRUE(mScore->getIsCountScore());
        EXPECT_EQ(mScore->score, 0);
        EXPECT_EQ(mScore->secondaryScore, 0);
        EXPECT_FALSE(mScore->highscoreScoredInThisSession);
        EXPECT_EQ(mTimer->timer, 0.0f);
        EXPECT_FALSE(mManager->oneMoreChanceUsed);
        EXPECT_TRUE(mWheel->activeSelf());
        EXPECT_TRUE(mInGame->activeSelf());
        // Police are not released by the start itself but some seconds into the run.
        EXPECT_FALSE(mPolice->mIsContinueSpawnItem);
    }
}

TEST_F(ManagersTest, EveryStartedRunCountsOneGame) {
    buildScene();
    mManager->StartGame(GameState::game);
    mManager->GameOver(0.0f);
    // Lets the game over run its course before the next start. Game over itself adds nothing to
    // the count: two starts, two games.
    runtime().step(2);
    mManager->StartGame(GameState::bossmode);
    EXPECT_EQ(mScore->numberOfGames, 2);
    EXPECT_EQ(engine::StoredSettings::getInt("NUMBEROFGAMES"), 2);
}

TEST_F(ManagersTest, PoliceComeOnlyFiveSecondsIntoTheRun) {
    buildScene();
    engine::SceneNode::create("CarController")->addComponent<CarMovementManager>();
    runtime().step(1);
    mManager->StartGame(GameState::game);

    // Just short of the five seconds: no spawning and no police yet.
    runtime().runFor(4.9);
    EXPECT_FALSE(mPolice->mIsContinueSpawnItem);
    EXPECT_EQ(mPolice->mCListPolice.size(), 0);

    // Now 7.4 s into the run. That leaves about 2.4 s after the release, enough for the spawner,
    // set to one second, to bring at least one car.
    runtime().runFor(2.5);
    EXPECT_TRUE(mPolice->mIsContinueSpawnItem);
    EXPECT_GT(mPolice->mCListPolice.size(), 0);
}

TEST_F(ManagersTest, ARunAfterAGameOverWithoutReloadReleasesOnlyThePolice) {
    buildScene();
    mManager->StartGame(GameState::game);
    mManager->GameOver(0.0f);
    EXPECT_FALSE(mCoins->mIsContinueSpawnItem);
    runtime().step(2);
    // Goes back to the menu by way of the shop within the same scene, so the spawners keep the
    // state that the game over gave them.
    mGui->ShowShopGUI();
    mGui->ShowMainMenuGUI();
    mManager->StartGame(GameState::game);
    runtime().runFor(5.2);
    EXPECT_TRUE(mPolice->mIsContinueSpawnItem);
    // The new run turns only the police spawner on again; coins stopped by a game over stay
    // stopped in this scene.
    EXPECT_FALSE(mCoins->mIsContinueSpawnItem);
}

TEST_F(ManagersTest, GameOverStopsCountingAndShowsTheScreenAfterTheDelay) {
    buildScene();
    mManager->StartGame(GameState::game);
    mScore->increaseScore(120);
    mManager->GameOver(1.0f);

    EXPECT_FALSE(mScore->getIsCountScore());
    EXPECT_EQ(mManager->gameState, GameState::gameover);
    EXPECT_FALSE(mWheel->activeSelf());
    EXPECT_FALSE(mPolice->mIsContinueSpawnItem);
    EXPECT_FALSE(mCoins->mIsContinueSpawnItem);
    // Points that come in after the game over are dropped, so the total stays at 120 while the
    // screen is still waiting.
    mScore->increaseScore(50);
    EXPECT_EQ(mScore->score, 120);

    // At 0.9 s of the 1.0 s delay the in-game screen still stands and the leaderboard has no
    // score: the result is reported late, not within the GameOver call.
    runtime().runFor(0.9);
    EXPECT_FALSE(mGameOver->activeSelf());
    EXPECT_TRUE(mInGame->activeSelf());
    EXPECT_FALSE(engine::LeaderboardService::current()->bestScore("test_board").has_value());

    // 1.1 s in all, past the delay: the screens have changed over and the board holds 120.
    runtime().runFor(0.2);
    EXPECT_TRUE(mGameOver->activeSelf());
    EXPECT_FALSE(mInGame->activeSelf());
    const auto best = engine::LeaderboardService::current()->bestScore("test_board");
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->score, 120);
}

TEST_F(ManagersTest, GameOverDelayCountsSlowedGameTime) {
    buildScene();
    mManager->StartGame(GameState::game);
    engine::Time::setTimeScale(0.4f);
    mManager->GameOver(1.0f);
    runtime().runFor(2.0);  // 0.8 s of game time
    EXPECT_FALSE(mGameOver->activeSelf());
    // Another 0.6 s at scale 0.4 adds 0.24 s, for 1.04 s of game time, just past the delay of 1.
    runtime().runFor(0.6);
    EXPECT_TRUE(mGameOver->activeSelf());
}

TEST_F(ManagersTest, GameOverWithoutDelayShowsTheScreenOnTheNextFrame) {
    buildScene();
    mManager->StartGame(GameState::game);
    mManager->GameOver(0.0f);
    // Even with a delay of 0 the screen is not shown inside the call, so callers can't count on it
    // before the next frame.
    EXPECT_FALSE(mGameOver->activeSelf());
    runtime().step(1);
    EXPECT_TRUE(mGameOver->activeSelf());
}

TEST_F(ManagersTest, GameOverWithoutLeaderboardStillShowsTheScreen) {
    buildScene();
    engine::Object::destroy(&mBoard->node());
    // Destruction takes effect with the frame, and only then is the instance empty, as the next
    // line requires.
    runtime().step(1);
    ASSERT_FALSE(Leaderboard::instance);
    mManager->StartGame(GameState::game);
    mManager->GameOver(0.0f);
    runtime().step(1);
    EXPECT_TRUE(mGameOver->activeSelf());
}

TEST_F(ManagersTest, AFreshCarOnlyWhenThereIsNone) {
    buildScene();
    // Whether a car stands is judged by Plane::instance and not by the tag. The test car is tagged
    // but has no Plane, so ResetGame adds a second one.
    ASSERT_FALSE(Plane::instance);  // the test car carries no Plane
    const auto cars = [] { return engine::SceneNode::findNodesWithTag("Player").size(); };
    ASSERT_EQ(cars(), 1u);
    mWheel->setActive(false);
    mManager->ResetGame(false, false);
    EXPECT_EQ(cars(), 2u);
    EXPECT_TRUE(mWheel->activeSelf());
}

TEST_F(ManagersTest, ARunKeepsTheCarThatStands) {
    constexpr const char* kPlaneCar = "Test/Managers/PlaneCar";
    // Unlike the fixture's car, this one carries a Plane and so counts as a standing car.
    engine::Prefab::registerPrefab(kPlaneCar, [](engine::SceneNode& root) {
        root.setTag("Player");
        root.addComponent<Plane>();
    });
    buildScene();
    mPlayers->planeToSpawn = engine::Resources::loadPrefab(kPlaneCar);
    engine::SceneNode* first = mPlayers->SpawnNewPlane();
    runtime().step(1);
    ASSERT_TRUE(Plane::instance);
    // The plain car from the first frame has the tag too, so the count is compared before and
    // after and not with 1.
    const std::size_t before = engine::SceneNode::findNodesWithTag("Player").size();
    mManager->StartGame(GameState::game);
    EXPECT_EQ(engine::SceneNode::findNodesWithTag("Player").size(), before);

    // Destroyed at a game over, then a run from the menu without a reload: a new car at the origin.
    first->transform().setPosition(engine::Vector3(4.0f, 0.0f, 9.0f));
    // The old car was moved to (4, 0, 9) first, so a Plane found at the origin later can't be the
    // old one.
    engine::Object::destroy(first);
    mManager->GameOver(0.0f);
    runtime().step(2);
    ASSERT_FALSE(Plane::instance);
    mGui->ShowShopGUI();
    mGui->ShowMainMenuGUI();
    mManager->StartGame(GameState::game);
    ASSERT_NE(Plane::instance.get(), nullptr);
    EXPECT_EQ(Plane::instance->transform().position(), engine::Vector3::zero());
}

TEST_F(ManagersTest, TheManagersCopeWithMissingCompanions) {
    engine::SceneNode* node = engine::SceneNode::create("Managers");
    // Only the game manager exists: no score keeper, timer, screens, spawners or player manager.
    // The state must still change and nothing may fail on an absent partner.
    auto* manager = node->addComponent<VeltraGameManager>();
    runtime().step(1);
    manager->StartGame(GameState::game);
    EXPECT_EQ(manager->gameState, GameState::game);
    manager->GameOver(0.0f);
    runtime().step(2);
    EXPECT_EQ(manager->gameState, GameState::gameover);
}

TEST_F(ManagersTest, TheTimerCountsOnlyInNormalPlay) {
    buildScene();
    runtime().runFor(1.0);
    EXPECT_EQ(mTimer->timer, 0.0f);
    mManager->StartGame(GameState::game);
    runtime().runFor(1.0);
    // The tolerance of 0.06 is a little more than one 0.05 s frame, so the run may count one frame
    // more or less.
    EXPECT_NEAR(mTimer->timer, 1.0f, 0.06f);
    mManager->GameOver(0.0f);
    runtime().runFor(1.0);
    EXPECT_NEAR(mTimer->timer, 1.0f, 0.06f);
    mManager->StartGame(GameState::bossmode);
    runtime().runFor(1.0);
    // The new run sets the timer back to 0, and boss mode does not count it up, so it is still
    // exactly 0 after a second.
    EXPECT_EQ(mTimer->timer, 0.0f);
}

}  // namespace
}  // namespace managers_test
