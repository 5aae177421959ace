// The bosses' shots on the real scene: the boss missile, the bullet and the falling bomb.
#include <cmath>

#include "Assets/GameEngine/PoliceScript.h"
#include "Assets/Scenes/Prefabs/BossPrefabs.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/AView/Bullet/BulletScript.h"
#include "Assets/Scripts/AView/Bullet/FallBombScript.h"
#include "Assets/Scripts/AView/Bullet/MissileBScript.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/Boss/BossFixture.h"

namespace {

using Assets::Scripts::AView::Bullet::BulletScript;
using Assets::Scripts::AView::Bullet::FallBombScript;
using Assets::Scripts::AView::Bullet::MissileBScript;

// Places a prefab turned about the vertical axis, with the heading in degrees: 0 faces +z, 90
// faces +x and -90 faces -x. The tests below pick the heading to start a shot facing away from the
// car or straight at it.
engine::SceneNode* placeTurned(std::string_view pPath, const engine::Vector3& pAt, float pHeading) {
    return engine::Object::instantiate(engine::Resources::loadPrefab(std::string(pPath)), pAt,
                                       engine::Quaternion::euler(0.0f, pHeading, 0.0f));
}

TEST_F(BossFixture, ABossMissileFliesStraightForTwoSecondsThenHomesInWithACappedSpeed) {
    startQuietRun();
    // Beside the car, pointing away from it.
    const engine::Vector3 at = car()->transform().position() + engine::Vector3(4.0f, 0.0f, 0.0f);
    auto* missile = placeTurned(BossPrefabs::kMissileB, at, 90.0f)->getComponent<MissileBScript>();
    ASSERT_NE(missile, nullptr);
    // The two waits stand on either side of the two-second mark: at 1.9 s the missile must still
    // face +x and may be faster than 7.5, and at 2.1 s the homing and the cap must both be in
    // force.
    seconds(1.9);
    EXPECT_NEAR(missile->transform().forward().x, 1.0f, 1e-4f);
    EXPECT_GT(missile->rigid->velocity().magnitude(), 7.5f);  // no limit yet
    seconds(0.2);
    float fastest = 0.0f;
    // The speed is sampled after each frame for three seconds, because a single reading at the end
    // would miss a short spike above the cap.
    for (int i = 0; i < frames(3.0); ++i) {
        runtime->step();
        fastest = std::max(fastest, missile->rigid->velocity().magnitude());
    }
    EXPECT_LE(fastest, 7.5f + 1e-3f);
    const engine::Vector3 toCar = car()->transform().position() - missile->transform().position();
    // A dot product of 0.9 between unit vectors lets the missile point up to about 26 degrees off
    // the car.
    EXPECT_GT(engine::Vector3::dot(missile->transform().forward(), toCar.normalized()), 0.9f);
}

// Fired from below or above the car (from the air), it dives along the whole line to the car.
TEST_F(BossFixture, ABossMissileSteersTowardTheCarsHeightToo) {
    startQuietRun();
    for (float height : {-5.0f, 5.0f}) {
        SCOPED_TRACE(height);
        const engine::Vector3 at = car()->transform().position() + engine::Vector3(4.0f, height, 0.0f);
        // Level, pointing at the car across the ground.
        auto* missile = placeTurned(BossPrefabs::kMissileB, at, -90.0f)->getComponent<MissileBScript>();
        ASSERT_NE(missile, nullptr);
        // Without this the missile would fly level through the whole 0.4 s wait, which is shorter
        // than its two seconds of straight flight.
        missile->P_FreezeRotateSeconds = 0.0f;
        seconds(0.4);
        const engine::Vector3 toCar = car()->transform().position() - missile->transform().position();
        EXPECT_GT(engine::Vector3::dot(missile->transform().forward(), toCar.normalized()), 0.95f);
        // One check serves both directions. From 5 units above, forward.y * 5 < -1.5 asks for a
        // dive steeper than -0.3; from 5 below, forward.y * -5 < -1.5 asks for a climb above 0.3.
        EXPECT_LT(missile->transform().forward().y * height, -0.3f * std::abs(height));
        engine::Object::destroy(&missile->node());
        runtime->step();
    }
}

TEST_F(BossFixture, AtTimeScaleZeroABossMissileNeitherCountsDownNorSteersNorSpeedsUp) {
    startQuietRun();
    const engine::Vector3 at = car()->transform().position() + engine::Vector3(4.0f, 0.0f, 0.0f);
    auto* missile = placeTurned(BossPrefabs::kMissileB, at, 90.0f)->getComponent<MissileBScript>();
    ASSERT_NE(missile, nullptr);
    missile->P_FreezeRotateSeconds = 0.1f;
    // At 60 frames a second three steps use about 0.05 s of the 0.1 s, so the countdown is still
    // running when time stops and a change in it would show.
    runtime->step(3);
    engine::Time::setTimeScale(0.0f);
    runtime->step();
    // The values to compare with are read after one frame at scale zero, so the wait that follows
    // covers stopped frames only and the velocity, rotation and position can be compared exactly.
    const float left = missile->P_FreezeRotateSeconds;
    const engine::Vector3 speed = missile->rigid->velocity();
    const engine::Quaternion turn = missile->transform().rotation();
    const engine::Vector3 place = missile->transform().position();
    seconds(2.0);
    EXPECT_FLOAT_EQ(missile->P_FreezeRotateSeconds, left);
    EXPECT_EQ(missile->rigid->velocity(), speed);
    EXPECT_EQ(missile->transform().rotation(), turn);
    EXPECT_EQ(missile->transform().position(), place);
    // The time scale is set through a static call and is not tied to this missile, so it is put
    // back to 1 before the test ends.
    engine::Time::setTimeScale(1.0f);
}

TEST_F(BossFixture, ABulletFliesAtSixUnitsASecondHitsTheCarAndNotItsOwner) {
    startQuietRun();
    ASSERT_EQ(car()->getLifeCount(), 4);
    // From 6 units behind the car, along its path: it spares its owner, catches up and hits.
    engine::Ref<engine::SceneNode> owner(
        placeAtCar(FieldPrefabs::kPoint, engine::Vector3(0.0f, 0.0f, -6.0f)));
    engine::SceneNode* shot = placeAtCar(BossPrefabs::kBullet, engine::Vector3(0.0f, 0.0f, -6.0f));
    ASSERT_NE(shot, nullptr);
    // The owner is set before any frame runs. Both nodes start at the same point, so on the first
    // step the bullet already overlaps the owner it has to spare.
    shot->getComponent<BulletScript>()->setFireOwner(owner.get());
    engine::Ref<engine::SceneNode> bullet(shot);
    runtime->step(2);
    ASSERT_TRUE(bullet);
    EXPECT_NEAR(bullet->getComponent<engine::Rigidbody>()->velocity().z, 6.0f, 1e-3f);
    // The bullet gains about one unit a second on the car, 6 against 5, so it needs around 6 s to
    // close the 6 units; 7 s leaves a margin.
    seconds(7.0);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(car()->getLifeCount(), 3);
    EXPECT_TRUE(owner);
}

TEST_F(BossFixture, ABulletThatMeetsNothingFadesAfterFifteenSecondsAndIsGoneBySixteen) {
    startQuietRun();
    engine::Ref<engine::SceneNode> bullet(placeTurned(
        BossPrefabs::kBullet, car()->transform().position() + engine::Vector3(3.0f, 0.0f, 0.0f), 90.0f));
    ASSERT_TRUE(bullet);
    auto* sprite = bullet->findChild("Sprite")->getComponent<engine::SpriteRenderer>();
    // The readings fall at 14.9 s, 15.5 s and 16.1 s: still opaque, partly faded, gone. An even
    // fade over the last second would give an alpha of 0.5 at the middle one, under the 0.6
    // allowed.
    seconds(14.9);
    ASSERT_TRUE(bullet);
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
    seconds(0.6);
    ASSERT_TRUE(bullet);
    EXPECT_LT(sprite->color().a, 0.6f);
    seconds(0.6);
    EXPECT_FALSE(bullet);
}

// A falling bomb placed where the car is after pAhead / 5 s (the car drives 5 units a second).
TEST_F(BossFixture, AFallingBombHitsOnlyWhatIsStillInsideItOnceArmedAndGoesOffByItselfAt3_4s) {
    struct Case {
        const char* name;
        float ahead;
        bool shielded;
        int lives;
        bool goesOffEarly;
    };
    // With 13.6 units ahead the car needs 2.72 s to reach the bomb's centre. At 2.65 s it has
    // driven about 13.25 units and is 0.35 short of it, well inside. The shielded case still
    // expects the explosion but keeps all four lives.
    const Case cases[] = {
        {"the car drives off before it arms", 0.0f, false, 4, false},
        {"the car is inside when it arms", 13.6f, false, 3, true},
        {"a shielded car is inside when it arms", 13.6f, true, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startQuietRun();
        if (c.shielded) {
            car()->eatShield();
        }
        engine::Ref<engine::SceneNode> bomb(
            placeAtCar(BossPrefabs::kFallBomb, engine::Vector3(0.0f, 0.0f, c.ahead)));
        ASSERT_TRUE(bomb);
        auto* script = bomb->getComponent<FallBombScript>();
        runtime->step();
        EXPECT_NEAR(bomb->transform().localScale().x, 1.5f, 0.01f);
        seconds(2.5);
        // The arming is pinned between two readings: off at about 2.5 s, and at 2.65 s either on
        // or already followed by the explosion.
        EXPECT_FALSE(script->mIsEnableTriggerExplode);
        EXPECT_EQ(car()->getLifeCount(), 4);
        seconds(0.15);  // 2.65 s
        if (c.goesOffEarly) {
            EXPECT_FALSE(bomb);
            EXPECT_GE(explosions(), 1);
        } else {
            ASSERT_TRUE(bomb);
            EXPECT_TRUE(script->mIsEnableTriggerExplode);
            const engine::Color tint = script->mChild_SpriteRenderer->color();
            EXPECT_FLOAT_EQ(tint.g, 0.25f);
            EXPECT_FLOAT_EQ(tint.b, 0.25f);
            seconds(0.7);  // 3.35 s
            ASSERT_TRUE(bomb);
            EXPECT_NEAR(bomb->transform().localScale().x, 1.0f, 1e-3f);
            EXPECT_NEAR(script->mChild_SpriteRenderer->color().a, 0.5f, 1e-3f);
            seconds(0.1);
            EXPECT_FALSE(bomb);
        }
        EXPECT_EQ(car()->getLifeCount(), c.lives);
        // The scene is closed and opened again so that a lost life, a shield or an explosion
        // counted in one case does not carry into the next.
        close();
        open();
    }
}

TEST_F(BossFixture, AnArmedFallingBombWrecksAPoliceCarInsideIt) {
    startQuietRun();
    const engine::Vector3 at = car()->transform().position() + engine::Vector3(6.0f, 0.0f, -3.0f);
    engine::Ref<engine::SceneNode> bomb(
        engine::Object::instantiate(engine::Resources::loadPrefab(std::string(BossPrefabs::kFallBomb)), at,
                                    engine::Quaternion::identity()));
    // The police car is put in only when the bomb is about to arm, so it has no time to drive out.
    // The 0.2 s after it carries the bomb past its arming. The spot lies 6 units to the side, away
    // from the player's car.
    seconds(2.5);
    engine::Ref<engine::SceneNode> police(
        engine::Object::instantiate(engine::Resources::loadPrefab(std::string(FieldPrefabs::kPolice)), at,
                                    engine::Quaternion::identity()));
    seconds(0.2);
    EXPECT_FALSE(police);
    EXPECT_FALSE(bomb);
}

}  // namespace
