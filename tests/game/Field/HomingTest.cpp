/*
 * Checks how chasers steer and how missiles end. The first group runs the same motion tests over
 * missile, police and searchlight templates, measuring turn, speed and heading after a set number
 * of frames. The second follows missiles through real collisions and through trigger hooks sent by
 * hand, and counts the explosions that remain. Both rest on the FieldTest managers, above all on
 * the explosion spawner, which one test removes on purpose.
 */
#include "Assets/GameEngine/Effects/FollowScript.h"
#include "Assets/GameEngine/Missile.h"
#include "Assets/GameEngine/PoliceScript.h"
#include "Assets/Scenes/Prefabs/SurvivalBossPrefabs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ContactTypes.h"
#include "engine/core/Transform.h"
#include "tests/game/Field/FieldFixture.h"

namespace field_test {
namespace {

using engine::Vector3;

// The parameter is the template path, so each motion test runs once per chaser.
class HomingTest : public FieldTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so it must be called explicitly; without it the
        // managers and the missile and police templates would be missing.
        FieldTest::SetUp();
        SurvivalBossPrefabs::registerPrefabs();  // the searchlight, a homing mover
    }
};

// Missiles, police and the homing mover share their motion: the nose turns toward the car at steeringPower,
// the body pushes forward, and the speed stays capped whatever the force.
TEST_P(HomingTest, TurnsTowardTheCarAndCloses) {
    // The car lies at a right angle to the chaser's first heading, which gives it 90 degrees to
    // turn.
    engine::SceneNode* car = makeCar(Vector3(10.0f, 0.0f, 0.0f), false);
    engine::SceneNode* chaser = spawn(GetParam(), Vector3::zero());  // facing +z
    runGameSeconds(0.25);
    // 3 rad/s for a quarter second: about 43 degrees of the 90 turned so far.
    const float halfway = Vector3::angle(chaser->transform().forward(), Vector3::forward());
    EXPECT_NEAR(halfway, 43.0f, 6.0f);
    // By now 0.75 s have passed; at 3 rad/s that allows about 129 degrees, more than enough for
    // the turn. A dot product of 0.98 leaves roughly 11 degrees of error.
    runGameSeconds(0.5);
    const Vector3 toCar = (car->transform().position() - chaser->transform().position()).normalized();
    EXPECT_GT(Vector3::dot(chaser->transform().forward(), toCar), 0.98f);
    // At the capped speed of 7.5 the next half second covers at most 3.75 units, so a gain of more
    // than 1 is a modest demand.
    const float before = Vector3::distance(car->transform().position(), chaser->transform().position());
    runGameSeconds(0.5);
    EXPECT_LT(Vector3::distance(car->transform().position(), chaser->transform().position()), before - 1.0f);
}

TEST_P(HomingTest, WithoutACarItFliesStraightAndNeverExceedsTheCap) {
    // The second force is a hundred times the first, yet both must settle at the same top speed.
    for (float force : {20.0f, 2000.0f}) {
        engine::SceneNode* chaser = spawn(GetParam(), Vector3::zero());
        auto* body = chaser->getComponent<engine::Rigidbody>();
        // The three chasers keep their force in different components, so the one found decides
        // which field is set. The last branch assumes police and does not test the pointer, so a
        // chaser with another mover added to the suite needs its own branch.
        if (auto* missile = chaser->getComponent<Missile>()) {
            missile->SpeedMultiplier = force;
        } else if (auto* mover = chaser->getComponent<FollowScript>()) {
            mover->P_SpeedMultiplier = force;
        } else {
            chaser->getComponent<Assets::GameEngine::PoliceScript>()->SpeedMultiplier = force;
        }
        float fastest = 0.0f;
        // Speed is sampled after each of 300 frames, 5 seconds in all, so a brief overshoot is
        // caught as well as the final value.
        for (int frame = 0; frame < 300; ++frame) {
            mRuntime.step(1);
            fastest = std::max(fastest, body->velocity().magnitude());
        }
        EXPECT_LE(fastest, 7.5f + 1e-3f) << force;
        // The lower bound shows that the cap was actually reached; a chaser that barely moved
        // would pass the upper bound alone.
        EXPECT_GT(body->velocity().magnitude(), 7.4f) << force;
        EXPECT_NEAR(chaser->transform().position().x, 0.0f, 1e-3f);
        EXPECT_GT(Vector3::dot(chaser->transform().forward(), Vector3::forward()), 0.9999f);
        // Removed at once, because the next round spawns its chaser at the origin and should have
        // the field to itself.
        engine::Object::destroyImmediate(chaser);
    }
}

// The nose turns along the whole line to the car, its height too.
TEST_P(HomingTest, TurnsTowardACarAboveOrBelowIt) {
    for (float height : {6.0f, -6.0f}) {
        SCOPED_TRACE(height);
        engine::SceneNode* car = makeCar(Vector3(0.0f, height, 8.0f), false);
        engine::SceneNode* chaser = spawn(GetParam(), Vector3::zero());  // facing +z
        // The car is 6 up or down and 8 ahead, about 37 degrees off the nose. At 3 rad/s, 0.3 s
        // allows about 52 degrees, so the turn can finish.
        runGameSeconds(0.3);
        const Vector3 toCar = (car->transform().position() - chaser->transform().position()).normalized();
        EXPECT_GT(Vector3::dot(chaser->transform().forward(), toCar), 0.99f);
        // Multiplying by height makes one check serve both signs. Aimed at the car, forward.y is
        // near 0.6 or -0.6, so the product is near 3.6 and must exceed 1.8.
        EXPECT_GT(chaser->transform().forward().y * height, 0.3f * std::abs(height));
        engine::Object::destroyImmediate(chaser);
        engine::Object::destroyImmediate(car);
    }
}

INSTANTIATE_TEST_SUITE_P(Chasers, HomingTest,
                         ::testing::Values(FieldPrefabs::kMissile, FieldPrefabs::kPolice,
                                           SurvivalBossPrefabs::kSearchlight));

class MissileTest : public FieldTest {};

TEST_F(MissileTest, AMissileThatHitsTheCarExplodesAndCostsALife) {
    // The missile starts facing +z, straight at the car, so it needs no turn to hit.
    makeCar(Vector3(0.0f, 0.0f, 6.0f));
    const engine::Ref<engine::SceneNode> missile(spawn(FieldPrefabs::kMissile, Vector3::zero()));
    stepUntilGone({missile});
    EXPECT_FALSE(missile);
    // The missile's own explosion and the car's.
    EXPECT_EQ(explosions(), 2);
    // Stops the test here if the car's Plane is gone, since the next line dereferences it. A car
    // that has not been hurt has 4 lives, so one hit leaves 3.
    ASSERT_TRUE(Plane::instance);
    EXPECT_EQ(Plane::instance->mLifeCount, 3);
}

TEST_F(MissileTest, TwoMissilesThatCollideBothExplode) {
    // Turned 90 and -90 degrees about the vertical axis, the two face each other along x. With no
    // car to chase they fly straight and meet.
    const engine::Ref<engine::SceneNode> a(spawn(FieldPrefabs::kMissile, Vector3(-3.0f, 0.0f, 0.0f),
                                                 engine::Quaternion::euler(0.0f, 90.0f, 0.0f)));
    const engine::Ref<engine::SceneNode> b(spawn(FieldPrefabs::kMissile, Vector3(3.0f, 0.0f, 0.0f),
                                                 engine::Quaternion::euler(0.0f, -90.0f, 0.0f)));
    stepUntilGone({a, b});
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(explosions(), 2);
}

// One trigger contact and its expected result. When fromOwner is set, the contact comes from the
// missile's own fire owner and the tag is not applied to any new node.
struct TriggerCase {
    const char* tag;
    bool fromOwner;
    bool explodes;
};

class MissileTriggerTest : public FieldTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(MissileTriggerTest, BossWeaponsExplodeItUnlessTheyAreItsOwner) {
    engine::SceneNode* missile = spawn(FieldPrefabs::kMissile, Vector3(20.0f, 0.0f, 0.0f));
    engine::SceneNode* owner = engine::SceneNode::create("Boss");
    owner->setTag("Tank");
    missile->getComponent<Missile>()->setFireOwner(owner);
    // The owner itself carries the tag "Tank". The case with a second "Tank" node must explode the
    // missile, which shows that the owner is recognised as a node and not by its tag.
    engine::SceneNode* other = owner;
    if (!GetParam().fromOwner) {
        other = engine::SceneNode::create("Weapon");
        other->setTag(GetParam().tag);
    }
    const engine::Ref<engine::SceneNode> ref(missile);
    // The hook is called directly with nothing but the other node filled in, so the case does not
    // depend on colliders overlapping.
    missile->sendTrigger(engine::ContactHook::TriggerEnter, engine::TriggerContact{nullptr, other, nullptr});
    runGameSeconds(0.1);
    EXPECT_EQ(!ref, GetParam().explodes);
    EXPECT_EQ(explosions(), GetParam().explodes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, MissileTriggerTest,
    ::testing::Values(TriggerCase{"Tank", true, false}, TriggerCase{"Tank", false, true},
                      TriggerCase{"Bomb", false, true}, TriggerCase{"Bullet", false, true},
                      TriggerCase{"Laser", false, true}, TriggerCase{"Player", false, false},
                      TriggerCase{"Police", false, false}, TriggerCase{"Untagged", false, false}));

TEST_F(MissileTest, ExplosionsAreSilentWhileTheSoundOptionIsOffAndEndThemselves) {
    // No frame runs between the two rounds, so both effects are still alive for the count of 2
    // after the loop; 1.5 s later both must have ended.
    for (bool on : {false, true}) {
        setSoundOn(on);
        engine::SceneNode* effect = ExplosionSpawner::instance->SpawnExplosion(Vector3(1.0f, 0.0f, 2.0f));
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->transform().position(), Vector3(1.0f, 0.0f, 2.0f));
        EXPECT_EQ(effect->getComponent<engine::AudioSource>()->mute(), !on);
    }
    EXPECT_EQ(explosions(), 2);
    runGameSeconds(1.5);
    EXPECT_EQ(explosions(), 0);
}

TEST_F(MissileTest, WithoutAnExplosionSpawnerAMissileStillGoes) {
    // With the spawner gone, Explode has nothing to create an effect with, but the missile must
    // still be removed.
    engine::Object::destroyImmediate(ExplosionSpawner::instance.get());
    engine::SceneNode* missile = spawn(FieldPrefabs::kMissile, Vector3::zero());
    const engine::Ref<engine::SceneNode> ref(missile);
    missile->getComponent<Missile>()->Explode();
    runGameSeconds(0.1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(explosions(), 0);
}

}  // namespace
}  // namespace field_test
