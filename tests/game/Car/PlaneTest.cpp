/*
 * Drives the player's car through hits, shields, bananas and its last life, and checks life count,
 * invulnerability timers, blinking and explosions. The tests share the car, plane, wheel, input
 * and runtime of CarFixture. A test usually puts a tagged node in the car's path or calls the
 * plane directly, advances the clock with runGame or runtime.step, then reads the public fields.
 * Many checks depend on time already spent in the same test, so changing one run length shifts the
 * checks after it.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Assets/GameEngine/ExplosionSpawner.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "engine/core/LogNotifier.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/Car/CarFixture.h"

namespace {

class PlaneTest : public CarFixture {
protected:
    PlaneTest() {
        // Keeps the message text and drops the other two arguments, so the tests compare bare log
        // lines.
        runtime.logNotifier().logMessageReceived().add([this](const std::string& message, const std::string&,
                                                              engine::LogType) { logs.push_back(message); });
    }

    // Something with the tag two units ahead of the car: a trigger, or a solid dynamic body.
    engine::SceneNode* placeAhead(const std::string& tag, bool trigger) {
        // The name is the tag plus "Thing", so a "Bomb" shows up in the contact log as
        // "BombThing". The logged() checks depend on this.
        engine::SceneNode* n = engine::SceneNode::create(tag + "Thing");
        n->setTag(tag);
        // The car drives along +z, so it runs into the node by itself. The tests then allow it 0.5
        // s to cover the two units.
        n->transform().setPosition(car->transform().position() + engine::Vector3(0.0f, 0.0f, 2.0f));
        if (!trigger) {
            n->addComponent<engine::Rigidbody>()->setMass(0.1f);
        }
        auto* box = n->addComponent<engine::BoxCollider>();
        box->setSize({1.0f, 1.0f, 1.0f});
        box->setIsTrigger(trigger);
        return n;
    }

    // Matches a whole message, not a part of one. Nothing here clears logs, so a hit means the
    // line was written at some time since the fixture was built.
    bool logged(const std::string& line) const {
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    }

    // An alpha of 1 means the body is not blinking; the tests take a lower value as proof that a
    // blink is running.
    float bodyAlpha() const { return plane->P_CarBody->color().a; }
    float circleAlpha() const { return plane->invulnerabilityCircle->color().a; }

    std::vector<std::string> logs;
};

// The starting values checked here, 4 lives, 13 s of shield and 3 s of body invulnerability, are
// what the timings in the later tests are worked out from.
TEST_F(PlaneTest, TheTemplateMakesATaggedCarWithItsParts) {
    EXPECT_EQ(car->tag(), "Player");
    EXPECT_EQ(Plane::instance.get(), plane);
    EXPECT_EQ(CarMovementManager::instance.get(), movement);
    EXPECT_NE(car->getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(car->getComponent<engine::BoxCollider>(), nullptr);
    ASSERT_TRUE(plane->P_CarBody);
    ASSERT_TRUE(plane->invulnerabilityCircle);
    EXPECT_FALSE(plane->invulnerabilityCircle->enabled());
    EXPECT_EQ(plane->mLifeCount, 4);
    EXPECT_EQ(plane->ShieldInvulnerabeTime, 13.0f);
    EXPECT_EQ(plane->mCarBodyInvulnerableTime, 3.0f);
    // The body lies on the ground with the picture's top at the nose (+z).
    const engine::Transform& body = plane->P_CarBody->transform();
    EXPECT_NEAR(body.up().z, 1.0f, 1e-5f);
    EXPECT_NEAR(body.right().x, 1.0f, 1e-5f);
}

TEST_F(PlaneTest, AHitCostsALifeAndGivesThreeSecondsOfInvulnerability) {
    placeAhead("Bomb", true);
    runGame(0.5f);
    // Shows that the contact came through the trigger path before the life count is read.
    EXPECT_TRUE(logged("Plane OnTriggerEnter:BombThing"));
    EXPECT_EQ(plane->mLifeCount, 3);
    EXPECT_TRUE(plane->mIsCarBodyInvulnerable);

    plane->HitBySomething();  // inside the 3 s
    EXPECT_EQ(plane->mLifeCount, 3);
    runGame(1.0f);
    EXPECT_LT(bodyAlpha(), 1.0f);  // blinking
    // About 1 s after the hit, at most 1.5 s, so this second direct call is still ignored.
    plane->HitBySomething();
    EXPECT_EQ(plane->mLifeCount, 3);

    // The total is now 0.5 + 1.0 + 2.0 = 3.5 s since the bomb was placed. It struck within the
    // first 0.5 s, so at least 3 s have passed since the hit.
    runGame(2.0f);
    EXPECT_FALSE(plane->mIsCarBodyInvulnerable);
    EXPECT_EQ(bodyAlpha(), 1.0f);
    plane->HitBySomething();
    EXPECT_EQ(plane->mLifeCount, 2);
}

TEST_F(PlaneTest, PoliceAndMissilesHitByCollisionOtherTagsDoNothing) {
    placeAhead("Untagged", true);
    runGame(0.5f);
    // Without this check an unchanged life count could also mean that the car missed the node.
    EXPECT_TRUE(logged("Plane OnTriggerEnter:UntaggedThing"));
    EXPECT_EQ(plane->mLifeCount, 4);

    // A solid body reaches the plane through OnCollisionEnter instead of OnTriggerEnter, so this
    // covers the other way a hit can arrive.
    placeAhead("Police", false);
    runGame(0.5f);
    EXPECT_TRUE(logged("Plane OnCollisionEnter:PoliceThing"));
    EXPECT_EQ(plane->mLifeCount, 3);
}

TEST_F(PlaneTest, AShieldTakesTheHitsAndBlinksOutAfterThirteenSeconds) {
    plane->eatShield();
    EXPECT_TRUE(plane->getIsShieldInvulnerable());
    EXPECT_TRUE(plane->invulnerabilityCircle->enabled());
    EXPECT_EQ(circleAlpha(), 1.0f);

    placeAhead("Bullet", true);
    runGame(0.5f);
    EXPECT_TRUE(logged("Plane OnTriggerEnter:BulletThing"));
    EXPECT_EQ(plane->mLifeCount, 4);
    // A hit taken by the shield must not start the body's own 3 s as well, or the final hit of
    // this test might be ignored.
    EXPECT_FALSE(plane->mIsCarBodyInvulnerable);

    // Since eatShield, 0.5 + 9.4 = 9.9 s have passed, leaving 3.1 of the 13 s. The next 0.3 s
    // reaches 10.2 s and crosses the point where 3 s remain, which starts the blink.
    runGame(9.4f);  // 12.9 s in: not yet blinking
    EXPECT_FALSE(plane->mIsOnFlashShield);
    EXPECT_EQ(circleAlpha(), 1.0f);
    runGame(0.3f);
    EXPECT_TRUE(plane->mIsOnFlashShield);
    // The flag is checked first and the alpha 0.3 s later, which gives the fade time to show.
    runGame(0.3f);
    EXPECT_LT(circleAlpha(), 1.0f);
    // Brings the total to 13.2 s, just past the full length of the shield.
    runGame(2.7f);  // past 13 s
    EXPECT_FALSE(plane->getIsShieldInvulnerable());
    EXPECT_FALSE(plane->invulnerabilityCircle->enabled());

    plane->HitBySomething();
    EXPECT_EQ(plane->mLifeCount, 3);
}

TEST_F(PlaneTest, AShieldTakenDuringTheBlinkStartsAgain) {
    plane->eatShield();
    // At 11 s the shield has 2 s left, so it is already in its closing blink.
    runGame(11.0f);
    ASSERT_TRUE(plane->mIsOnFlashShield);
    runGame(0.3f);
    EXPECT_LT(circleAlpha(), 1.0f);

    plane->eatShield();
    EXPECT_FALSE(plane->mIsOnFlashShield);
    // The old blink has to be stopped, not just hidden. A sequence left running would go on
    // changing the circle's alpha under the new shield.
    EXPECT_FALSE(plane->mSequenceFlashShield.isActive());
    EXPECT_EQ(circleAlpha(), 1.0f);
    // The field is both the starting length and the live countdown: a tank brings it below 3, and
    // eatShield puts it back to 13.
    EXPECT_EQ(plane->ShieldInvulnerabeTime, 13.0f);
    runGame(5.0f);
    EXPECT_EQ(circleAlpha(), 1.0f);  // the stopped blink writes no more
    EXPECT_TRUE(plane->getIsShieldInvulnerable());
}

TEST_F(PlaneTest, ATankCutsTheShieldToItsClosingBlink) {
    plane->eatShield();
    placeAhead("Tank", true);
    runGame(0.5f);
    EXPECT_EQ(plane->mLifeCount, 4);
    EXPECT_TRUE(plane->mIsOnFlashShield);
    // With less than 3 s left, the 3 s run below is enough to end a shield that would otherwise
    // have lasted 13 s.
    EXPECT_LT(plane->ShieldInvulnerabeTime, 3.0f);
    runGame(3.0f);
    EXPECT_FALSE(plane->getIsShieldInvulnerable());
}

TEST_F(PlaneTest, OnlyHitsThatCountAndTanksOnAShieldExplode) {
    // The effect is a bare tagged node, so explosions can be counted by tag. The nodes stay in the
    // scene, so booms() gives a running total: 0, 1, 2, 2.
    auto effect = engine::Prefab::registerPrefab("Tests/Car/Boom",
                                                 [](engine::SceneNode& root) { root.setTag("Boom"); });
    engine::SceneNode::create("Explosions")->addComponent<ExplosionSpawner>()->explosionEffect = effect;
    auto booms = [] { return engine::SceneNode::findNodesWithTag("Boom").size(); };

    plane->eatShield();
    // A plain hit on the shield costs nothing and shows no explosion; the tank below does show
    // one, although it costs no life either.
    plane->HitBySomething();
    EXPECT_EQ(booms(), 0u);
    placeAhead("Tank", true);
    runGame(0.5f);
    EXPECT_EQ(booms(), 1u);

    runGame(3.0f);  // the shield is gone
    plane->HitBySomething();
    EXPECT_EQ(booms(), 2u);
    // The newest explosion is expected last in the list. No step runs between the hit and this
    // check, so the car has not moved and exact equality holds.
    EXPECT_EQ(engine::SceneNode::findNodesWithTag("Boom").back()->transform().position(),
              car->transform().position());
    plane->HitBySomething();  // invulnerable
    EXPECT_EQ(booms(), 2u);
}

TEST_F(PlaneTest, TheLastLifeSlowsTimeForASecondAndEndsTheRun) {
    // Skips the three earlier hits, so that a single call ends the run.
    plane->mLifeCount = 1;
    // The Ref turns false once the node is destroyed, which the raw car pointer cannot show.
    engine::Ref<engine::SceneNode> carRef(car);
    plane->HitBySomething();
    EXPECT_EQ(engine::Time::timeScale(), 0.4f);
    EXPECT_EQ(manager->gameState, GameState::gameover);
    // The slow motion and the game state change inside the hit itself, while the car's removal is
    // checked after a step.
    runtime.step();
    EXPECT_FALSE(carRef);
    EXPECT_FALSE(Plane::instance);

    // One step plus 0.9 s is still short of the second; a further 0.15 s passes it and normal
    // speed returns.
    runGame(0.9f);
    EXPECT_EQ(engine::Time::timeScale(), 0.4f);
    runGame(0.15f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PlaneTest, FourHitsSpacedOutDestroyTheCar) {
    engine::Ref<engine::SceneNode> carRef(car);
    for (int i = 0; i < 3; ++i) {
        plane->HitBySomething();
        // Runs 3.1 s, just over the 3 s of invulnerability, so that the next hit counts. The lives
        // go 4, 3, 2, 1 and the run is still not over.
        runGame(3.1f);
    }
    EXPECT_EQ(plane->mLifeCount, 1);
    EXPECT_EQ(manager->gameState, GameState::menu);
    plane->HitBySomething();
    runtime.step();
    EXPECT_FALSE(carRef);
    EXPECT_EQ(manager->gameState, GameState::gameover);
}

TEST_F(PlaneTest, ABananaTakesTheControlsAndSpinsTheWheel) {
    // Fixes the random spin, so the test gives the same result each time.
    Assets::Scripts::CUtility::Util::CRandomUtil::setSeed(3);
    input->pressKey(engine::KeyCode::RightArrow);
    runtime.step();
    ASSERT_EQ(wheel->wheelAngle, 199.0f);
    input->releaseKey(engine::KeyCode::RightArrow);
    runtime.step();

    const float before = wheel->wheelAngle;
    placeAhead("Banana", true);
    float widest = 0.0f;
    bool took = false;
    // Stops at the first step that finds the controls taken, so the timing below starts within a
    // step of the banana. The limit of 120 steps makes a miss fail instead of hanging.
    for (int i = 0; i < 120 && !took; ++i) {
        runtime.step();
        took = !adapter->mIsControllable;
    }
    ASSERT_TRUE(took);
    EXPECT_EQ(plane->mLifeCount, 4);
    EXPECT_FALSE(wheel->wheelBeingHeld);

    input->pressKey(engine::KeyCode::LeftArrow);  // does nothing while the banana holds the wheel
    const float start = engine::Time::time();
    // Runs just short of the end of the spin, checking at each step that the held left key has not
    // given control back.
    while (engine::Time::time() - start < 0.85f) {
        runtime.step();
        widest = std::max(widest, std::fabs(wheel->wheelAngle - before));
        EXPECT_FALSE(adapter->mIsControllable);
    }
    EXPECT_GT(widest, 265.0f);
    // The spin is measured from the angle before it, not from zero, so the limit adds a full swing
    // between the wheel's two ends: 335 + 2 * 199 = 733.
    EXPECT_LT(widest, 335.0f + 199.0f * 2.0f);
    runGame(0.1f);
    EXPECT_TRUE(adapter->mIsControllable);
    // The key was pressed during the spin and is still down, so it takes effect as soon as control
    // returns and turns the wheel fully left.
    EXPECT_EQ(wheel->wheelAngle, -199.0f);
    input->releaseKey(engine::KeyCode::LeftArrow);
}

TEST_F(PlaneTest, TheSpinGoesBy270To335DegreesEitherWay) {
    bool left = false;
    bool right = false;
    // Twelve seeds are tried because one spin shows one direction; across them both must turn up.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Assets::Scripts::CUtility::Util::CRandomUtil::setSeed(seed);
        wheel->wheelAngle = 0.0f;
        wheel->skid(0.9f);
        float widest = 0.0f;
        float signedWidest = 0.0f;
        const float start = engine::Time::time();
        while (engine::Time::time() - start < 0.95f) {
            runtime.step();
            // Remembers the sign at the widest point, which tells the direction even after the
            // wheel has swung back.
            if (std::fabs(wheel->wheelAngle) > widest) {
                widest = std::fabs(wheel->wheelAngle);
                signedWidest = wheel->wheelAngle;
            }
        }
        // The angle is sampled once a step and can miss the exact peak, so the floor is a little
        // under 270.
        EXPECT_GE(widest, 265.0f) << seed;
        EXPECT_LT(widest, 335.0f) << seed;
        (signedWidest > 0.0f ? right : left) = true;
        // Lets the 0.9 s skid finish, so that it cannot turn the wheel during the next seed.
        runGame(2.0f);
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

TEST_F(PlaneTest, SetUpRunAndFreezRotation) {
    runGame(0.2f);
    // Turns the car 40 degrees off course, so that the heading of 0 at the end must come from the
    // reset.
    car->transform().setLocalRotation(engine::Quaternion::euler(0.0f, 40.0f, 0.0f));
    plane->freezRotation();
    plane->setUpRun();
    EXPECT_TRUE(car->getComponent<engine::Rigidbody>()->freezeRotation());
    EXPECT_NEAR(heading(), 0.0f, 1e-4f);
}

}  // namespace
