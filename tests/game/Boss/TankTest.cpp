// The tank bosses on the real scene: their blood, what hurts them and when, their turret and shots.
#include <cmath>
#include <set>

#include "Assets/GameEngine/Effects/BloodScript.h"
#include "Assets/GameEngine/Missile.h"
#include "Assets/Scenes/Prefabs/BossPrefabs.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/AView/Boss/FinalTankScript.h"
#include "Assets/Scripts/AView/Boss/RocketTankScript.h"
#include "Assets/Scripts/AView/Boss/Tank3Script.h"
#include "Assets/Scripts/AView/Boss/TankScript.h"
#include "Assets/Scripts/AView/Bullet/BulletScript.h"
#include "Assets/Scripts/AView/Bullet/MissileBScript.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/Boss/BossFixture.h"

namespace {

using Assets::Scripts::AView::Boss::FinalTankScript;
using Assets::Scripts::AView::Boss::RocketTankScript;
using Assets::Scripts::AView::Boss::Tank3Script;
using Assets::Scripts::AView::Boss::TankScript;
using Assets::Scripts::AView::Bullet::BulletScript;
using Assets::Scripts::AView::Bullet::MissileBScript;

constexpr float kRadToDeg = 57.29578f;

// The arguments are x first, then z, so +z is heading 0 and +x is 90. Negative results are moved
// up a turn: (-1, 0, 0) gives -90 and comes back as 270.
float headingOf(const engine::Vector3& v) {
    const float h = std::atan2(v.x, v.z) * kRadToDeg;
    return h < 0.0f ? h + 360.0f : h;
}

// The signed difference a - b in (-180, 180].
float angleBetween(float a, float b) {
    // fmod keeps the sign of a - b and leaves it within one turn of 0, so a single correction is
    // enough. For 10 and 350 the difference is -340, which becomes 20.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    } else if (d <= -180.0f) {
        d += 360.0f;
    }
    return d;
}

// Beside the car, on the screen.
const engine::Vector3 kBeside(3.5f, 0.0f, 0.0f);

// Each ram costs one blood, so the number of rams a tank takes is also its full blood: 5, 5, 8 and
// 10. The loop stops one ram short to prove the tank still lives with exactly 1 blood, and the
// last ram is made apart from it.
TEST_F(BossFixture, EachTankDiesOfItsBloodInRamsSpacedMoreThanTwoSecondsApart) {
    struct Case {
        int stage;
        int rams;
    };
    for (const Case& c : {Case{2, 5}, Case{4, 5}, Case{6, 8}, Case{8, 10}}) {
        SCOPED_TRACE(c.stage);
        startQuietRun();
        auto* tank = placeBoss<TankScript>(c.stage, kBeside);
        ASSERT_NE(tank, nullptr);
        // Turns false when the tank is destroyed. After the last ram only this may be asked, since
        // the tank pointer would then point at a dead component.
        engine::Ref<engine::SceneNode> node(&tank->node());
        runtime->step();
        for (int i = 1; i < c.rams; ++i) {
            ram(*node);
            ASSERT_TRUE(node) << "dead after " << i << " rams";
            EXPECT_FLOAT_EQ(tank->mBloodCurrent, tank->mBloodFull - static_cast<float>(i));
            // Longer than the 2 s in which a tank that has just lost blood can't lose more; a
            // shorter wait would make the next ram count for nothing.
            seconds(2.2);
        }
        ASSERT_TRUE(node) << "dead before the last ram";
        EXPECT_FLOAT_EQ(tank->mBloodCurrent, 1.0f);
        ram(*node);
        EXPECT_FALSE(node) << "alive after " << c.rams << " rams";
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);  // the death sequence runs
        // The case ends in the middle of a death sequence with time slowed, so the game is closed
        // and opened again before the next tank is placed.
        close();
        open();
    }
}

// The five rams come 0.3 s apart, the last about 1.2 s after the first, so only the first one
// costs blood and 5 becomes 4. The ignored rams must not lengthen the protection either: it has to
// end 2 s after the first ram, although the last was less than a second ago.
TEST_F(BossFixture, RamsWithinTwoSecondsOfALossCostNoBlood) {
    startQuietRun();
    auto* tank = placeBoss<TankScript>(2, kBeside);
    ASSERT_NE(tank, nullptr);
    runtime->step();
    for (int i = 0; i < 5; ++i) {
        ram(tank->node());
        seconds(0.3);
    }
    EXPECT_FLOAT_EQ(tank->mBloodCurrent, 4.0f);
    EXPECT_TRUE(tank->mIsCarBodyInvulnerable);
    seconds(0.6);  // 2 s after the first ram
    EXPECT_FALSE(tank->mIsCarBodyInvulnerable);
    ram(tank->node());
    EXPECT_FLOAT_EQ(tank->mBloodCurrent, 3.0f);
    // The blood bar shows the share left.
    auto* bar = tank->node().findChild("SpriteBlood")->getComponent<BloodScript>();
    ASSERT_NE(bar, nullptr);
    // 3 of 5 blood are left, and the bar shows that as a horizontal scale of 0.6.
    EXPECT_FLOAT_EQ(bar->mGameBloodScale->transform().localScale().x, 0.6f);
}

TEST_F(BossFixture, TheBloodBarIsClampedToFullAndEmpty) {
    startQuietRun();
    auto* tank = placeBoss<TankScript>(2, kBeside);
    ASSERT_NE(tank, nullptr);
    auto* bar = tank->node().findChild("SpriteBlood")->getComponent<BloodScript>();
    ASSERT_NE(bar, nullptr);
    for (const auto& [given, shown] :
         {std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}, std::pair{0.25f, 0.25f}}) {
        bar->setBloodPercentage(given);
        EXPECT_FLOAT_EQ(bar->mGameBloodScale->transform().localScale().x, shown) << given;
    }
}

// Missiles that touch the tank: which ones cost it blood, and whether they explode on it.
TEST_F(BossFixture, MissilesCostHalfABloodExceptItsOwnBossMissileInStraightFlight) {
    // One missile and what it should do to a tank with 5 blood. The loss and the explosion are
    // separate results: the tank's own homing missile costs it blood and still flies on.
    struct Case {
        const char* name;
        std::string_view path;
        bool owned;
        // Becomes the missile's P_FreezeRotateSeconds. At 2 it is still flying straight when it
        // touches the tank; at -0.1 that time is already over and it steers.
        float straightLeft;  // boss missiles only
        float loss;
        bool explodes;
    };
    const Case cases[] = {
        {"someone else's homing missile", FieldPrefabs::kMissile, false, 0.0f, 0.5f, true},
        {"its own homing missile", FieldPrefabs::kMissile, true, 0.0f, 0.5f, false},
        {"its own boss missile, flying straight", BossPrefabs::kMissileB, true, 2.0f, 0.0f, false},
        {"its own boss missile, steering", BossPrefabs::kMissileB, true, -0.1f, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startQuietRun();
        auto* tank = placeBoss<TankScript>(2, kBeside);
        ASSERT_NE(tank, nullptr);
        runtime->step(2);
        // Starts 4 units up the field from the tank, so that the owner and the straight flight
        // time can be set, and a frame can pass, before the two touch.
        engine::SceneNode* missile = placeAtCar(c.path, kBeside + engine::Vector3(0.0f, 0.0f, 4.0f));
        ASSERT_NE(missile, nullptr);
        if (auto* homing = missile->getComponent<Missile>(); homing != nullptr && c.owned) {
            homing->setFireOwner(&tank->node());
        }
        // Both boss missile cases are owned by the tank, so the owner is set here without asking
        // the case; only the straight flight time differs.
        if (auto* own = missile->getComponent<MissileBScript>()) {
            own->setFireOwner(&tank->node());
            own->P_FreezeRotateSeconds = c.straightLeft;
        }
        engine::Ref<engine::SceneNode> alive(missile);
        runtime->step();  // a steering boss missile forgets its owner here
        // Contact is made by moving the missile onto the tank, which doesn't depend on where its
        // own flight would have taken it.
        missile->transform().setPosition(tank->transform().position());
        runtime->step(2);
        EXPECT_FLOAT_EQ(tank->mBloodCurrent, 5.0f - c.loss);
        EXPECT_EQ(!alive, c.explodes);
        close();
        open();
    }
}

// At half a blood each, ten missiles use up exactly the 5 blood of this tank. The ninth must leave
// it alive with 0.5.
TEST_F(BossFixture, TenMissilesSpacedMoreThanTwoSecondsKillATank) {
    startQuietRun();
    auto* tank = placeBoss<TankScript>(2, kBeside);
    ASSERT_NE(tank, nullptr);
    engine::Ref<engine::SceneNode> node(&tank->node());
    runtime->step();
    for (int i = 0; i < 10 && node; ++i) {
        car()->eatShield();
        // The car drives on during each wait, so the tank is brought back beside it every round.
        // Left behind, it would go off the screen, where missiles cost it nothing.
        node->transform().setPosition(car()->transform().position() + kBeside);
        placeAtCar(FieldPrefabs::kMissile, kBeside);
        seconds(2.2);
        if (i < 9) {
            ASSERT_TRUE(node) << "dead after " << i + 1 << " missiles";
        }
    }
    EXPECT_FALSE(node);
}

// The missile is put right on the tank, 30 units to the side of the car, so contact is certain and
// being out of sight is what spares it. The protection must not start either, as that follows only
// a real loss of blood.
TEST_F(BossFixture, ATankOffTheScreenCannotBeHurt) {
    startQuietRun();
    auto* tank = placeBoss<TankScript>(2, engine::Vector3(30.0f, 0.0f, 0.0f));
    ASSERT_NE(tank, nullptr);
    runtime->step(2);
    ASSERT_FALSE(tank->mChild_SpriteBody->isVisible());
    placeAtCar(FieldPrefabs::kMissile, engine::Vector3(30.0f, 0.0f, 0.0f));
    runtime->step(2);
    EXPECT_FLOAT_EQ(tank->mBloodCurrent, 5.0f);
    EXPECT_FALSE(tank->mIsCarBodyInvulnerable);
}

// Shots are found by looking for new bullets after each frame, so a shot's time is the time of the
// frame in which its bullet first appears. At one shot per 2.5 s, 14 s have room for five; three
// are enough here because the turret must first turn to the car.
TEST_F(BossFixture, TheTurretTurnsTowardTheCarAndFiresAtMostEveryTwoAndAHalfSecondsWhenOnTarget) {
    startQuietRun();
    auto* tank = placeBoss<TankScript>(2, engine::Vector3(-7.0f, 0.0f, 0.0f));
    ASSERT_NE(tank, nullptr);
    std::set<const BulletScript*> seen;
    std::vector<float> shotTimes;
    for (int i = 0; i < frames(14.0); ++i) {
        if (i % 120 == 0) {
            car()->eatShield();  // the bullets find the car
        }
        runtime->step();
        for (const BulletScript* bullet : engine::SceneNode::findObjectsOfType<BulletScript>()) {
            // A bullet lives for many frames but is checked and timed only once: insert reports
            // false for one already in the set.
            if (!seen.insert(bullet).second) {
                continue;
            }
            shotTimes.push_back(engine::Time::time());
            EXPECT_EQ(bullet->mGameFireOwner.get(), &tank->node());
            // Fired from the tank's centre along the turret, within 20 degrees of its wanted heading.
            EXPECT_NEAR(angleBetween(headingOf(bullet->transform().forward()), tank->getHeadWorldHeading()),
                        0.0f, 0.7f);
            // The turret turns 0.6 degrees a frame, so the limit is the 20 degrees allowed for
            // firing plus one such turn.
            EXPECT_LT(std::abs(angleBetween(tank->getHeadHeading(), tank->mEulerToTarget.y)), 20.6f);
        }
    }
    ASSERT_GE(shotTimes.size(), 3u);
    for (std::size_t i = 1; i < shotTimes.size(); ++i) {
        // Slightly under 2.5 s to leave room for rounding in the game clock.
        EXPECT_GT(shotTimes[i] - shotTimes[i - 1], 2.49f);
    }
    // By now it has the car in its sights.
    const engine::Vector3 toCar =
        car()->transform().position() - tank->P_GameSpriteHead->transform().position();
    EXPECT_LT(std::abs(angleBetween(tank->getHeadHeading(), headingOf(toCar))), 6.0f);
}

// With no car to follow, the wanted heading stays at its last value while the turret keeps turning
// in steps of 0.6 degrees. It steps over that heading and back again: with a wish of 90 it may go
// from 90.3 to 89.7 and return.
TEST_F(BossFixture, OnceTheCarIsGoneTheTurretSwingsAboutItsLastAim) {
    startQuietRun();
    auto* tank = placeBoss<TankScript>(2, engine::Vector3(-5.0f, 0.0f, 5.0f));
    ASSERT_NE(tank, nullptr);
    seconds(4.0);
    ASSERT_TRUE(tank->mGameTarget);
    // With a single life left, one hit is enough to remove the car.
    car()->mLifeCount = 1;
    car()->HitBySomething();
    runtime->step();
    ASSERT_EQ(car(), nullptr);
    seconds(12.0);
    const float wish = tank->mEulerToTarget.y;
    float before = tank->getHeadHeading();
    for (int i = 0; i < 10; ++i) {
        runtime->step();
        const float now = tank->getHeadHeading();
        if (tank->mIsHeadMoveable) {
            // These two checks belong together. The first keeps the turret within one step of the
            // wish, the second proves it still moves a full step each frame, so it can neither
            // rest there nor turn away in one direction.
            EXPECT_LT(std::abs(angleBetween(now, wish)), 0.61f);
            EXPECT_NEAR(std::abs(angleBetween(now, before)), 0.6f, 0.01f);
        }
        before = now;
    }
    EXPECT_FLOAT_EQ(tank->mEulerToTarget.y, wish);
}

// With the turret at heading 30, the three bullets leave at 13, 30 and 47, and the missile at 210,
// straight behind.
TEST_F(BossFixture, ATripleTankFansThreeBulletsAndTheFinalTankAddsAMissileBackwards) {
    startQuietRun();
    auto* tank = placeBoss<FinalTankScript>(8, engine::Vector3(-6.0f, 0.0f, 0.0f));
    ASSERT_NE(tank, nullptr);
    runtime->step();
    // The 90 degrees about x lay the turret's sprite flat on the ground, so its local up points
    // where the guns point; the 30 about y is the heading.
    tank->P_GameSpriteHead->transform().setLocalRotation(engine::Quaternion::euler(90.0f, 30.0f, 0.0f));
    // No frame runs after this call, so the positions and headings read below are those the shots
    // were fired with.
    tank->fire();
    auto bullets = engine::SceneNode::findObjectsOfType<BulletScript>();
    ASSERT_EQ(bullets.size(), 3u);
    // A multiset needs no fixed order of bullets, yet keeps equal turns apart, so two bullets on
    // one heading would not pass for one. Rounding to whole degrees takes out the float error.
    std::multiset<int> turns;
    for (const BulletScript* bullet : bullets) {
        turns.insert(
            static_cast<int>(std::lround(angleBetween(headingOf(bullet->transform().forward()), 30.0f))));
        EXPECT_EQ(bullet->mGameFireOwner.get(), &tank->node());
    }
    EXPECT_EQ(turns, (std::multiset<int>{-17, 0, 17}));
    auto missiles = engine::SceneNode::findObjectsOfType<MissileBScript>();
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_NEAR(angleBetween(headingOf(missiles[0]->transform().forward()), 210.0f), 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(missiles[0]->P_FreezeRotateSeconds, 0.8f);
    EXPECT_EQ(missiles[0]->getGameFireOwner(), &tank->node());
    ASSERT_EQ(tank->mCListMissile.size(), 1);
    EXPECT_EQ(tank->mCListMissile.get(0).get(), &missiles[0]->node());
    // The shots leave from the muzzles at the tips of the guns and the missile rail.
    const engine::Vector3 centre = tank->transform().position();
    for (const BulletScript* bullet : bullets) {
        EXPECT_GT((bullet->transform().position() - centre).magnitude(), 1.0f);
    }
    // Measures the missile's offset along the direction of the guns. Below -1 means it starts more
    // than one unit behind the tank's centre.
    EXPECT_LT(engine::Vector3::dot(missiles[0]->transform().position() - centre,
                                   tank->P_GameSpriteHead->transform().rotation() * engine::Vector3::up()),
              -1.0f);
}

// Unlike the final tank's missile, which starts at the rail with 0.8 s of straight flight, this
// one starts within 0.01 of the tank's centre and flies straight for 2 s. The positions are read
// before another frame can move it.
TEST_F(BossFixture, TheRocketTankFiresItsOwnBossMissilesFromItsCentre) {
    startQuietRun();
    auto* tank = placeBoss<RocketTankScript>(4, engine::Vector3(-6.0f, 0.0f, 0.0f));
    ASSERT_NE(tank, nullptr);
    runtime->step();
    tank->fire();
    auto missiles = engine::SceneNode::findObjectsOfType<MissileBScript>();
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_EQ(missiles[0]->getGameFireOwner(), &tank->node());
    EXPECT_FLOAT_EQ(missiles[0]->P_FreezeRotateSeconds, 2.0f);
    EXPECT_EQ(tank->mCListMissile.size(), 1);
    EXPECT_LT((missiles[0]->transform().position() - tank->transform().position()).magnitude(), 0.01f);
    EXPECT_TRUE(engine::SceneNode::findObjectsOfType<BulletScript>().empty());
}

}  // namespace
