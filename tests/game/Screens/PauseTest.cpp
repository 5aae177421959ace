/*
 * Opens and closes the pause by button, Escape, the P key, a controller and loss of focus, and
 * checks that the run stands still and then continues at the speed it had. The time scale is what
 * ties the tests together: pausing sets it to 0, and resuming must bring back the earlier value,
 * which is not always 1. Frames keep running during a pause, so menus still work while the game
 * clock stands.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/EventSystem.h"

namespace {

TEST_F(ScreensFixture, PauseFreezesTheRunAndResumeRestoresTheScaleItHad) {
    struct Case {
        const char* name;
        bool carDestroyed;  // the second of slowed time before the game over
        float scale;
    };
    // The second case pauses within the slowed time after a crash, where the scale is 0.4.
    // Resuming to a plain 1 would pass the first case and fail this one.
    for (const Case& c : {Case{"normal play", false, 1.0f}, Case{"the car just destroyed", true, 0.4f}}) {
        SCOPED_TRACE(c.name);
        relaunchWith(1, 0);
        startQuietRun();
        if (c.carDestroyed) {
            // On its last life the car is destroyed by this one hit, and the next frame has the
            // slowed scale.
            car()->mLifeCount = 1;
            car()->HitBySomething();
            runtime->step();
        }
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), c.scale);
        pressHud("ButtonPause");
        EXPECT_TRUE(isShown(pauseScreen()));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(isBannerShown());
        const float gameTime = engine::Time::time();
        // Two seconds of frames pass while game time stays put, so the pending game over cannot
        // come during the pause either.
        seconds(2.0);
        EXPECT_FLOAT_EQ(engine::Time::time(), gameTime) << "the run stands still";
        EXPECT_FALSE(isShown(gameOverScreen()));

        pressOn(pauseScreen(), "Panel/ButtonResume");
        EXPECT_FALSE(isShown(pauseScreen()));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale);
        EXPECT_FALSE(isBannerShown());
        // Enough for the rest of the slowed second to run out: the destroyed car ends in a game
        // over, the normal run goes on.
        seconds(3.0);
        EXPECT_EQ(isShown(gameOverScreen()), c.carDestroyed) << "the game over comes after the slowed second";
    }
}

TEST_F(ScreensFixture, PausingAnOpenPauseKeepsTheScaleOfTheRun) {
    startQuietRun();
    pressHud("ButtonPause");
    // The scale is already 0 at this second opening. Were it stored as the run's own, resuming
    // would restore 0 and the game would stay frozen.
    screens().ShowPauseGUI();  // a second opening while paused
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    pressOn(pauseScreen(), "Panel/ButtonResume");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "not frozen after closing";
}

TEST_F(ScreensFixture, HomeFromPauseReportsTheScoreAndGoesBackToTheMenu) {
    startQuietRun();
    takeCoins(3);
    // Taken before leaving, since the reload begins a new count.
    const std::int64_t score = ScoreHandler::instance->score;
    ASSERT_GT(score, 0);
    pressHud("ButtonPause");
    pressOn(pauseScreen(), "Panel/ButtonHome");
    runtime->step();
    ASSERT_FALSE(reportedScores().empty());
    EXPECT_EQ(reportedScores().front(), score);
    // The scale outlives the scene, so a 0 left from the pause would carry over to the menu.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->node().activeInHierarchy()) << "the scene reloaded to the menu";
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::menu);
    EXPECT_TRUE(isBannerShown());
}

TEST_F(ScreensFixture, EscapePausesTheRunAndTheKeysWorkThePauseScreen) {
    startQuietRun();
    pressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(isShown(pauseScreen()));
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(),
              pauseScreen()->findChild("Panel/ButtonResume"))
        << "Enter goes on playing";
    // Works because the pause screen takes the key while it is open; the same key opened it from
    // the run.
    pressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(isShown(pauseScreen())) << "Escape again goes on playing";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    pressKey(engine::KeyCode::Escape);
    // pressKey does not wait as pressOn does, so the screen is given its time to come in before
    // the arrow key.
    seconds(kScreenEntrySeconds);
    pressKey(engine::KeyCode::DownArrow);
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(),
              pauseScreen()->findChild("Panel/ButtonHome"));
    pressKey(engine::KeyCode::Return);
    runtime->step();
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->node().activeInHierarchy());
}

}  // namespace

namespace {

// The desktop's keys and a controller pause and go on; so does the window's focus.
TEST_F(ScreensFixture, PAndStartPauseAndGoOnAndLosingTheFocusPauses) {
    using Type = engine::InputEvent::Type;
    startQuietRun();
    pressKey(engine::KeyCode::P);
    ASSERT_TRUE(isShown(pauseScreen()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    pressKey(engine::KeyCode::P);
    EXPECT_FALSE(isShown(pauseScreen())) << "P again goes on";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // One event and one frame per call, so a button's press and release fall in different frames.
    // The id is the same throughout, which makes all events come from the one controller added
    // first.
    auto pad = [&](Type pType, engine::ControllerButton pButton) {
        engine::InputEvent e;
        e.type = pType;
        e.id = 4;
        e.button = pButton;
        input->feed(e);
        runtime->step();
    };
    pad(Type::ControllerAdded, engine::ControllerButton::A);
    // Start opens the pause in both rounds, and Start or B closes it. Each round must end with the
    // screen closed, or the next Start would close instead of open.
    for (const engine::ControllerButton resume : {engine::ControllerButton::Start, engine::ControllerButton::B}) {
        pad(Type::ControllerButtonDown, engine::ControllerButton::Start);
        pad(Type::ControllerButtonUp, engine::ControllerButton::Start);
        ASSERT_TRUE(isShown(pauseScreen()));
        pad(Type::ControllerButtonDown, resume);
        pad(Type::ControllerButtonUp, resume);
        EXPECT_FALSE(isShown(pauseScreen())) << static_cast<int>(resume);
    }

    input->feed({Type::FocusLost});
    runtime->step();
    EXPECT_TRUE(isShown(pauseScreen())) << "another window took the focus";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    input->feed({Type::FocusGained});
    // A second of frames after the focus is back, to see that no delayed resume follows.
    seconds(1.0);
    EXPECT_TRUE(isShown(pauseScreen())) << "coming back does not go on by itself";
    pressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(isShown(pauseScreen()));
}

}  // namespace
