// The stage flow of the real scene: sub-stages, the boss phase, survival countdowns, the next
// stage, the all-clear sequence and boss fights, started through the menu's buttons.
#include <algorithm>
#include <cmath>

#include "Assets/GameEngine/SpawnInPlaneRadius.h"
#include "Assets/Scripts/AView/GUI/BlackClearScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/WheelAdapterScript.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "tests/game/Stage/StageFixture.h"

namespace {

using Assets::Scripts::AView::Boss::BaseBossScript;

// A missing overlay gives -1, which cannot be mistaken for a fully transparent one at 0.
float overlayAlpha() {
    const engine::SceneNode* black = engine::SceneNode::find("Canvas/InGameGUI/BlackClear");
    return black != nullptr ? black->getComponent<engine::Image>()->color().a : -1.0f;
}

// The boss enters 15 to 18 units across or 21 to 24 along the field from the car, the other
// coordinate the car's own.
void expectBesideTheCar(const engine::Vector3& boss, const engine::Vector3& carAt) {
    const float dx = std::abs(boss.x - carAt.x);
    const float dz = std::abs(boss.z - carAt.z);
    // One coordinate must match the car's while the other lies in its range. A boss 16 across and
    // 0 along passes; 16 across and 22 along fails both tests.
    const bool across = dz < 0.01f && dx >= 15.0f && dx <= 18.0f;
    const bool along = dx < 0.01f && dz >= 21.0f && dz <= 24.0f;
    EXPECT_TRUE(across || along) << "boss " << boss.x << "," << boss.z << " car " << carAt.x << ","
                                 << carAt.z;
}

TEST_F(StageFixture, AStageRunsThreeTimedSubStagesThenTheBossAndItsCountdown) {
    startRun();
    const double start = engine::Time::time();
    runtime->step();
    EXPECT_EQ(level(), "1-1");
    EXPECT_TRUE(isShown(display()->P_TextPercent));
    struct Mark {
        double at;
        const char* level;
    };
    // The marks lie 0.1 s either side of the changes at 25 s and 50 s, and just before the one at
    // 75 s, which is approached frame by frame further down.
    for (const Mark& m :
         {Mark{24.9, "1-1"}, Mark{25.1, "1-2"}, Mark{49.9, "1-2"}, Mark{50.1, "1-3"}, Mark{74.9, "1-3"}}) {
        // drive() takes a duration, so each mark is turned into the time still left until it.
        // Measuring from the start keeps small overshoots from adding up.
        drive(start + m.at - engine::Time::time());
        EXPECT_EQ(level(), m.level) << m.at << " s";
    }
    // At 74.9 s the third sub-stage has run 24.9 of its 25 s. That is 99.6 percent, which the text
    // rounds to 100% while the level still reads 1-3.
    EXPECT_EQ(shown(display()->P_TextPercent), "100%");
    ASSERT_TRUE(driveUntilLevel("1-4", 0.2));
    ASSERT_NE(car(), nullptr);
    // Read in the frame in which the level changed, before the car drives on, because the boss was
    // placed relative to this position.
    const engine::Vector3 carAt = car()->transform().position();

    // The boss phase: the goal, the countdown, the boss beside the car, no progress.
    ASSERT_NE(boss(), nullptr);
    expectBesideTheCar(boss()->transform().position(), carAt);
    EXPECT_EQ(boss()->mDieCoinsAmount, 15);
    EXPECT_TRUE(isShown(display()->P_TextWarning));
    EXPECT_EQ(shown(display()->P_TextWarning), "survive 60 seconds");
    EXPECT_TRUE(isShown(display()->mTextTime));
    EXPECT_EQ(shown(display()->mTextTime), "60");
    EXPECT_FALSE(isShown(display()->P_TextPercent));
    drive(8.2);
    EXPECT_FALSE(isShown(display()->P_TextWarning)) << "the goal blinks for 8 s";
    // 8.2 s into the countdown 51.8 s are left, shown as 52.
    EXPECT_EQ(shown(display()->mTextTime), "52");
    EXPECT_FALSE(isShown(display()->P_TextPercent)) << "no progress until the next stage";
    EXPECT_EQ(level(), "1-4");
}

TEST_F(StageFixture, ASurvivalCountdownEndsTheStageAndTheNextStageFollows) {
    startRun();
    // Three sub-stages of 25 s take 75 s; the limit leaves one second to spare.
    ASSERT_TRUE(driveUntilLevel("1-4", 76.0));
    const double countdownStart = engine::Time::time();
    drive(59.9);
    ASSERT_NE(boss(), nullptr) << "the boss lives until the countdown ends";
    EXPECT_TRUE(isShown(display()->mTextTime));
    // The last stretch goes frame by frame, so the moment of death is known to about 0.017 s, well
    // within the 0.05 s allowed below. The 60.5 s limit ends the loop if the boss does not die.
    while (boss() != nullptr && engine::Time::time() - countdownStart < 60.5) {
        drive(1.0 / 60.0);
    }
    ASSERT_EQ(boss(), nullptr) << "the countdown's end killed the boss";
    const double died = engine::Time::time();
    EXPECT_NEAR(died - countdownStart, 60.0, 0.05);
    EXPECT_FALSE(isShown(display()->mTextTime));

    // The clear text blinks between 0.2 and 0.8 for 8 s.
    float lowest = 1.0f;
    float highest = 0.0f;
    // Sampling every 0.05 s can miss the exact ends of the blink, so the checks below ask only for
    // less than 0.3 and more than 0.7. It stops at 7.5 s, while the text is still due to show.
    while (engine::Time::time() - died < 7.5) {
        drive(0.05);
        ASSERT_TRUE(isShown(display()->mTextClear));
        const float alpha = display()->mTextClear->color().a;
        lowest = std::min(lowest, alpha);
        highest = std::max(highest, alpha);
    }
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
    drive(8.2 - (engine::Time::time() - died));
    EXPECT_FALSE(isShown(display()->mTextClear));

    // 9.5 s of game time after the death: the next stage, its progress saved.
    drive(9.4 - (engine::Time::time() - died));
    EXPECT_EQ(level(), "1-4");
    ASSERT_TRUE(driveUntilLevel("2-1", 0.2));
    EXPECT_NEAR(engine::Time::time() - died, 9.5, 0.02);
    EXPECT_TRUE(isShown(display()->P_TextPercent));
    // 2.5 s of a 25 s sub-stage is 10 percent, so the new stage counts from its own start.
    drive(2.5);
    EXPECT_EQ(shown(display()->P_TextPercent), "10%");
    // storedProgress() closes the runtime and opens a new one, which ends the run. It has to come
    // after every check on the display.
    const Progress progress = storedProgress();
    EXPECT_EQ(progress.continueBigLevel, 2);
    EXPECT_EQ(progress.clearBigLevel, 1);
}

TEST_F(StageFixture, TheDriverMovesOneSubStagePerFrame) {
    startRun();
    runtime->step();
    // 80 s would cover 3.2 sub-stages. The first step moves on by one and drops the surplus, so
    // the second step stays at 1-2 with 0%.
    display()->mLevelData.mAccSeconds = 80.0f;  // past three sub-stages at once
    runtime->step();
    EXPECT_EQ(level(), "1-2");
    runtime->step();
    EXPECT_EQ(level(), "1-2");
    EXPECT_EQ(shown(display()->P_TextPercent), "0%");
}

TEST_F(StageFixture, ARunContinuesAtTheStoredStageHeldToOneToEight) {
    struct Case {
        int stored;
        const char* level;
    };
    // The limits apply to the run only: a stored -4 plays stage 1 and 12 plays stage 8, yet both
    // read back unchanged.
    for (const Case& c : {Case{3, "3-1"}, Case{0, "1-1"}, Case{-4, "1-1"}, Case{12, "8-1"}}) {
        SCOPED_TRACE(c.stored);
        relaunchWith(c.stored, 0);
        startRun();
        runtime->step();
        EXPECT_EQ(level(), c.level);
        EXPECT_EQ(storedProgress().continueBigLevel, c.stored) << "the stored value stays as it is";
    }
}

TEST_F(StageFixture, PlayingAgainAfterAGameOverContinuesAtTheStoredStage) {
    relaunchWith(3, 2);
    startQuietRun();
    while (car() != nullptr) {
        placeAhead(FieldPrefabs::kBomb, 0.5f);
        seconds(3.5);
    }
    seconds(2.0);
    engine::SceneNode* over = GUIManager::instance->gameOverGUI.get();
    ASSERT_TRUE(over->activeInHierarchy());
    press(over->findChild("Panel/ButtonPlay")->getComponent<engine::Button>());  // back to the menu
    seconds(kMenuEntrySeconds);
    startRun();
    runtime->step();
    EXPECT_EQ(level(), "3-1");
}

TEST_F(StageFixture, ProgressIsWrittenOnlyInNormalPlayAndNeverDecreases) {
    struct Case {
        const char* name;
        bool bossFight;
        int clearBefore;
        int clearAfter;
        int continueAfter;
    };
    // Only the highest cleared stage is held at its maximum. Clearing stage 1 again with 3 stored
    // keeps the 3, while the stage to continue at still becomes 2. The boss fight leaves both
    // values alone.
    for (const Case& c : {Case{"first clear", false, 0, 1, 2}, Case{"a lower stage again", false, 3, 3, 2},
                          Case{"a boss fight", true, 1, 1, 5}}) {
        SCOPED_TRACE(c.name);
        relaunchWith(c.bossFight ? 5 : 1, c.clearBefore);
        if (c.bossFight) {
            // The stored 5 makes a wrong write visible, since clearing stage 1 in a normal run
            // would set 2.
            startBossFight();
        } else {
            startRun();
        }
        runtime->step();
        display()->goNextLevel();  // as the stage 1 boss's death does 9.5 s on
        const Progress progress = storedProgress();
        EXPECT_EQ(progress.clearBigLevel, c.clearAfter);
        EXPECT_EQ(progress.continueBigLevel, c.continueAfter);
    }
}

TEST_F(StageFixture, ClearingStageEightEndsWithTheDisplayHiddenAndTheCarDrivingStraight) {
    relaunchWith(8, 7);
    startRun();
    drive(2.0);
    ASSERT_EQ(level(), "8-1");
    display()->goNextLevel();  // as the final tank's death does 9.5 s on
    // The coins stop as soon as the last stage is cleared, before the fade begins.
    EXPECT_FALSE(SpawnerManager::instance->coinspawner->mIsContinueSpawnItem);
    drive(4.9);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.0f);
    // The times add up from the clear: 4.9 s with no fade yet, then 10 s, 12.1 s with the controls
    // taken away, and 15.1 s with the display gone.
    drive(5.1);  // 10 s: halfway through the fade to black
    EXPECT_GT(overlayAlpha(), 0.3f);
    EXPECT_LT(overlayAlpha(), 0.95f);
    EXPECT_TRUE(WheelAdapterScript::instance->mIsControllable);
    drive(2.1);
    EXPECT_FALSE(WheelAdapterScript::instance->mIsControllable);
    EXPECT_TRUE(engine::SceneNode::find("Canvas/InGameGUI") != nullptr);
    drive(3.0);
    EXPECT_EQ(engine::SceneNode::find("Canvas/InGameGUI"), nullptr) << "the display is hidden";
    ASSERT_NE(car(), nullptr);
    EXPECT_TRUE(car()->getComponent<engine::Rigidbody>()->freezeRotation());
    const engine::Vector3 forward = car()->transform().forward();
    // A forward z within 0.001 of 1 means the car heads along the field to within about 2.6
    // degrees.
    EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
    const Progress progress = storedProgress();
    EXPECT_TRUE(progress.isClearAllLevel);
    EXPECT_EQ(progress.clearBigLevel, 8);
}

TEST_F(StageFixture, ABossFightCallsInTheBossAtOnceAndEndsBackAtTheMenu) {
    // With stage 1 as the highest cleared, the fight is against the stage 1 boss and its 60 s
    // countdown.
    relaunchWith(2, 1);
    startBossFight();
    runtime->step();  // the display's first frame
    EXPECT_EQ(level(), "1-4");
    ASSERT_NE(boss(), nullptr);
    EXPECT_EQ(shown(display()->mTextTime), "60");

    drive(60.1);
    ASSERT_EQ(boss(), nullptr);
    const double died = engine::Time::time();
    drive(9.6);
    EXPECT_GT(overlayAlpha(), 0.0f) << "the screen darkens 9.5 s after the boss's death";
    drive(7.0);
    EXPECT_NEAR(overlayAlpha(), 0.9f, 0.01f);
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::bossmode);
    // The reload comes 17.5 s after the death: 9.5 s until the screen darkens and 8 s more. The
    // time already driven is taken off, and 0.2 s is added to be past it.
    drive(17.5 - (engine::Time::time() - died) + 0.2);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->node().activeInHierarchy()) << "the scene reloaded to the menu";
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::menu);
    // Both values are the ones stored at the start, as a boss fight writes no progress.
    const Progress progress = storedProgress();
    EXPECT_EQ(progress.continueBigLevel, 2);
    EXPECT_EQ(progress.clearBigLevel, 1);
}

TEST_F(StageFixture, TheGoalAndTheCountdownFollowTheStage) {
    struct Case {
        int stage;
        const char* goal;
        const char* countdown;  // null: none
    };
    // The cleared stage picks the boss button, so each case fights its own stage. Stage 2 has no
    // countdown, which must hide the time as well as leave the mode off.
    for (const Case& c : {Case{2, "defeat the Boss", nullptr}, Case{5, "survive 70 seconds", "70"},
                          Case{7, "survive 90 seconds", "90"}}) {
        SCOPED_TRACE(c.stage);
        relaunchWith(c.stage + 1, c.stage);
        startBossFight();
        runtime->step();
        EXPECT_EQ(level(), std::to_string(c.stage) + "-4");
        ASSERT_NE(boss(), nullptr);
        EXPECT_EQ(shown(display()->P_TextWarning), c.goal);
        EXPECT_EQ(display()->mIsCountDownMode, c.countdown != nullptr);
        EXPECT_EQ(isShown(display()->mTextTime), c.countdown != nullptr);
        if (c.countdown != nullptr) {
            EXPECT_EQ(shown(display()->mTextTime), c.countdown);
        }
    }
}

TEST_F(StageFixture, AFadeToBlackAfterTheRunEndedReloadsNothing) {
    relaunchWith(2, 1);
    startBossFight();
    seconds(5.1);
    quietField();
    // The waits here use seconds() because drive() lays shield bonuses in the car's path, and a
    // shielded car would not lose its lives to the bombs.
    while (car() != nullptr && car()->getLifeCount() > 1) {
        placeAhead(FieldPrefabs::kBomb, 0.5f);
        seconds(3.5);
    }
    ASSERT_NE(car(), nullptr);
    display()->fadeToBlack();               // as the boss's death does 9.5 s on
    placeAhead(FieldPrefabs::kBomb, 0.5f);  // the last life goes before the 8 s are out
    seconds(1.0);
    ASSERT_EQ(car(), nullptr);
    // By now 13 s have passed since the fade began, well beyond its 8 s, so a reload still pending
    // would have replaced the game-over state with the menu.
    seconds(12.0);
    EXPECT_EQ(VeltraGameManager::instance->gameState, GameState::gameover)
        << "no reload behind the game over";
    EXPECT_FALSE(menu() != nullptr && menu()->node().activeInHierarchy());
}

TEST_F(StageFixture, NoBossIsPlacedOnceTheCarIsGone) {
    startQuietRun();
    // The car has four lives. The first three hits get the full 3.5 s each, the fourth only 0.6 s,
    // so that the test goes on after the car is gone but before the game-over screen.
    for (int hit = 0; hit < 4 && car() != nullptr; ++hit) {
        placeAhead(FieldPrefabs::kBomb, 0.5f);
        seconds(hit < 3 ? 3.5 : 0.6);
    }
    ASSERT_EQ(car(), nullptr);
    ASSERT_NE(display(), nullptr);
    // 999 s in sub-stage 3 completes it on the next frame. The level still moves on to 1-4 without
    // a car; only the boss is left out.
    display()->mLevelData.setLevelDetail(1, 3, 999.0f);  // the boss is due in the second before game over
    runtime->step();
    EXPECT_EQ(level(), "1-4");
    EXPECT_EQ(display()->mGameBoss.get(), nullptr);
    // The whole scene is searched too, since a boss could exist without the display holding a
    // reference to it.
    EXPECT_TRUE(engine::SceneNode::findObjectsOfType<BaseBossScript>().empty());
}

}  // namespace
