// A boss's death on the real scene: slowed time, the coins it leaves, the missiles it fired, and
// the work it schedules, which belongs to the run that saw it.
#include "Assets/GameEngine/Missile.h"
#include "Assets/Scenes/Prefabs/BossPrefabs.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/AView/Bullet/MissileBScript.h"
#include "tests/game/Boss/BossFixture.h"

namespace {

using Assets::Scripts::AView::Boss::BaseBossScript;
using Assets::Scripts::AView::Bullet::MissileBScript;

// Far behind the car, which drives away from it: nothing the boss leaves reaches the car.
const engine::Vector3 kBehind(0.0f, 0.0f, -20.0f);

TEST_F(BossFixture,
       ADeathSlowsTimeForFourSecondsLeavesItsCoinsAfterFiveAndAHalfAndGoesOnAfterTwelveAndAHalf) {
    startQuietRun();
    BaseBossScript* boss = placeBoss(1, kBehind);
    ASSERT_NE(boss, nullptr);
    boss->setDieCoinsAmount(7);
    runtime->step();
    const int before = coinsOnField();
    boss->dieExplode();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_EQ(explosions(), 5);
    seconds(3.9);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    seconds(0.2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    seconds(1.3);  // 5.4 s
    EXPECT_EQ(coinsOnField(), before);
    seconds(0.2);  // 5.6 s
    EXPECT_EQ(coinsOnField(), before + 7);
    EXPECT_EQ(engine::SceneNode::findObjectsOfType<BaseBossScript>().size(), 0u);
    seconds(6.8);  // 12.4 s
    EXPECT_EQ(level(), "1-1");
    seconds(0.2);  // 12.6 s: the next stage
    EXPECT_EQ(level(), "2-1");
}

TEST_F(BossFixture, ABossDiesOnce) {
    startQuietRun();
    BaseBossScript* boss = placeBoss(3, kBehind);
    ASSERT_NE(boss, nullptr);
    boss->setDieCoinsAmount(4);
    runtime->step();
    const int before = coinsOnField();
    boss->dieExplode();
    boss->dieExplode();  // a second call in the same frame, before the boss is gone
    EXPECT_EQ(explosions(), 5);
    seconds(6.0);
    EXPECT_EQ(coinsOnField(), before + 4);
}

TEST_F(BossFixture, ADeathExplodesEveryMissileTheBossFiredAndSkipsTheGoneOnes) {
    startQuietRun();
    BaseBossScript* boss = placeBoss(1, kBehind);
    ASSERT_NE(boss, nullptr);
    // One of each kind far off to the side, and one already gone.
    engine::SceneNode* homing = placeAtCar(FieldPrefabs::kMissile, engine::Vector3(-30.0f, 0.0f, 0.0f));
    engine::SceneNode* bossMissile = placeAtCar(BossPrefabs::kMissileB, engine::Vector3(30.0f, 0.0f, 0.0f));
    engine::SceneNode* gone = placeAtCar(FieldPrefabs::kMissile, engine::Vector3(0.0f, 0.0f, -40.0f));
    ASSERT_NE(homing, nullptr);
    ASSERT_NE(bossMissile, nullptr);
    boss->mCListMissile.add(homing);
    boss->mCListMissile.add(gone);
    boss->mCListMissile.add(bossMissile);
    engine::Object::destroy(gone);
    runtime->step();
    ASSERT_EQ(boss->mCListMissile.size(), 3);
    boss->dieExplode();
    EXPECT_EQ(explosions(), 5 + 2);
    runtime->step();
    EXPECT_TRUE(engine::SceneNode::findObjectsOfType<Missile>().empty());
    EXPECT_TRUE(engine::SceneNode::findObjectsOfType<MissileBScript>().empty());
}

TEST_F(BossFixture, TheCoinsAndTheStageFlowOfADeathBelongToTheRunThatSawIt) {
    struct Case {
        const char* name;
        bool newRun;
    };
    for (const Case& c : {Case{"the run ended", false}, Case{"a new run began", true}}) {
        SCOPED_TRACE(c.name);
        startQuietRun();
        BaseBossScript* boss = placeBoss(1, kBehind);
        ASSERT_NE(boss, nullptr);
        runtime->step();
        boss->dieExplode();
        // The car's last life goes 2 s of game time into the death sequence.
        seconds(4.0 + 1.0);
        ASSERT_NE(car(), nullptr);
        car()->mLifeCount = 1;
        car()->HitBySomething();
        ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::gameover);
        if (c.newRun) {
            VeltraGameManager::instance->StartGame(GameState::game);
        }
        runtime->step();
        const int before = coinsOnField();
        seconds(12.0);
        EXPECT_EQ(coinsOnField(), before) << "the old run's coins arrived";
        EXPECT_EQ(level(), "1-1") << "the old run's stage flow went on";
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(storedProgress().continueBigLevel, 1) << "the first-run value, never moved on";
    }
}

}  // namespace
