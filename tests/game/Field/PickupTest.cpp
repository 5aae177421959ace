/*
 * Checks what happens when things on the field are touched, left alone or blown up: score,
 * currency, shield, lives, sprites and the time until they vanish. Most tests spawn a template,
 * send it a trigger or drive a car into it, and then step past the moments where a change is due.
 * Awards are read from the score keeper and from the number of plus texts alive, so a missing text
 * and a missing award show up separately. The timing checks sit on either side of each limit,
 * which means a changed lifetime or fade has to be followed by changed step lengths here.
 */
#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/ImmortalityBonus.h"
#include "Assets/GameEngine/Point.h"
#include "Assets/Scripts/AView/Item/SceneHelperScript.h"
#include "Assets/Scripts/WheelAdapterScript.h"
#include "engine/core/ContactTypes.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/StoredSettings.h"
#include "tests/game/Field/FieldFixture.h"

namespace field_test {
namespace {

using Assets::Scripts::AView::Item::SceneHelperScript;
using engine::Vector3;

class PickupTest : public FieldTest {
protected:
    // A stand-in for the player's car that only touches things.
    engine::SceneNode* player() {
        // Created on first use and then kept, so repeated touches in one test come from the same
        // node. It has no collider or body and so causes no contacts by itself.
        if (mPlayer == nullptr) {
            mPlayer = engine::SceneNode::create("Toucher");
            mPlayer->setTag("Player");
        }
        return mPlayer;
    }
    static void touch(engine::SceneNode* item, engine::SceneNode* by) {
        // Sends the enter hook straight to the item with the two other contact fields null, so the
        // outcome depends on who touches and not on physics.
        item->sendTrigger(engine::ContactHook::TriggerEnter, engine::TriggerContact{nullptr, by, nullptr});
    }
    static std::string spriteName(engine::SceneNode* item) {
        // The item must have a child named "Sprite" with a renderer; a renderer without a sprite
        // yields an empty string.
        const auto& sprite = item->findChild("Sprite")->getComponent<engine::SpriteRenderer>()->sprite();
        return sprite != nullptr ? sprite->name() : std::string();
    }

    engine::SceneNode* mPlayer = nullptr;
};

// Whether the score counts, and the score expected after one coin.
struct CountingCase {
    bool counting;
    int score;
};

class PointPickupTest : public PickupTest, public ::testing::WithParamInterface<CountingCase> {};

// A coin adds one to the stored currency whether or not the score counts, and shows its +10.
TEST_P(PointPickupTest, ACoinRaisesTheCurrencyAndTheScoreWhileItCounts) {
    mScore->setIsCountScore(GetParam().counting);
    // The currency may already hold a value when the test starts, so later checks compare against
    // this reading and not against 1.
    const int currency = mScore->specialPoints;
    engine::SceneNode* coin = spawn(FieldPrefabs::kPoint, Vector3(4.0f, 0.0f, 4.0f));
    // Entered in the marker list by hand, so the test can see that taking the coin also removes
    // its entry.
    mIcons->AssignLastPoint(coin);
    const engine::Ref<engine::SceneNode> ref(coin);
    touch(coin, player());
    runGameSeconds(0.1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(mIcons->SpawnedPoint.empty());
    EXPECT_EQ(mScore->score, GetParam().score);
    EXPECT_EQ(mScore->specialPoints, currency + 1);
    // The default of -1 makes a key that was never written fail the check instead of looking like
    // a real amount.
    EXPECT_EQ(engine::StoredSettings::getInt("SPECIALPOINTS", -1), currency + 1);
    ASSERT_EQ(plusTexts(), 1);
}

INSTANTIATE_TEST_SUITE_P(Counting, PointPickupTest,
                         ::testing::Values(CountingCase{true, 10}, CountingCase{false, 0}));

TEST_F(PickupTest, OnlyThePlayerTakesThings) {
    engine::SceneNode* police = engine::SceneNode::create("Police");
    police->setTag("Police");
    const engine::Ref<engine::SceneNode> coin(spawn(FieldPrefabs::kPoint, Vector3(4.0f, 0.0f, 0.0f)));
    const engine::Ref<engine::SceneNode> bonus(spawn(FieldPrefabs::kBonus, Vector3(-4.0f, 0.0f, 0.0f)));
    const engine::Ref<engine::SceneNode> banana(spawn(FieldPrefabs::kBanana, Vector3(0.0f, 0.0f, 4.0f)));
    // The three items are touched by a node tagged "Police" and then given 0.1 s, so a removal put
    // off to a later frame would still be seen.
    for (const auto& item : {coin, bonus, banana}) {
        touch(item.get(), police);
    }
    runGameSeconds(0.1);
    EXPECT_TRUE(coin && bonus && banana);
    EXPECT_EQ(mScore->score, 0);
    EXPECT_EQ(plusTexts(), 0);
}

TEST_F(PickupTest, AShieldBonusGivesTheCarItsShieldAndNoPoints) {
    // The car stands 20 units from the bonus, so the contact comes from touch() below and not from
    // physics.
    makeCar(Vector3(20.0f, 0.0f, 0.0f));
    ASSERT_FALSE(Plane::instance->mIsShieldInvulnerable);
    engine::SceneNode* bonus = spawn(FieldPrefabs::kBonus, Vector3::zero());
    mIcons->AssignLastBonus(bonus);
    const engine::Ref<engine::SceneNode> ref(bonus);
    // Touched by the car's own node and not by player(), because the shield is checked on the
    // Plane.
    touch(bonus, &Plane::instance->node());
    runGameSeconds(0.1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(mIcons->SpawnedBonus.empty());
    EXPECT_TRUE(Plane::instance->mIsShieldInvulnerable);
    EXPECT_EQ(mScore->score, 0);
    EXPECT_EQ(plusTexts(), 0);
}

// The car runs over a banana: 40 points once, the peel left behind, the car's steering gone for a
// while (its own reaction to the tag), and the peel gone 5 s + 1 s later.
TEST_F(PickupTest, ABananaUnderTheCarAwardsFortyOnceAndTheCarSkids) {
    // A wheel adapter is needed so that the loss of steering can be read from its mIsControllable
    // flag.
    auto* adapter = engine::SceneNode::create("Wheel")->addComponent<WheelAdapterScript>();
    engine::SceneNode* car = makeCar(Vector3(0.0f, 0.0f, -3.0f));
    // The movement component is off, so the car coasts at this speed: 3 units at 6 per second
    // bring it to the banana in about half a second.
    car->getComponent<engine::Rigidbody>()->setVelocity(Vector3(0.0f, 0.0f, 6.0f));
    engine::SceneNode* banana = spawn(FieldPrefabs::kBanana, Vector3::zero());
    const engine::Ref<engine::SceneNode> ref(banana);
    ASSERT_EQ(spriteName(banana), ArtNames::kBanana);
    // Stops at the first score. A car that never arrives ends the loop after 60 frames, and the
    // check below then fails.
    for (int frame = 0; frame < 60 && mScore->score == 0; ++frame) {
        mRuntime.step(1);
    }
    EXPECT_EQ(mScore->score, 40);
    EXPECT_FALSE(adapter->mIsControllable);
    EXPECT_EQ(spriteName(banana), ArtNames::kBananaPeel);
    EXPECT_EQ(Plane::instance->mLifeCount, 4);
    // A second touch on the peel must neither add points nor restart the timer.
    touch(banana, car);
    // After 4.5 s the peel must still lie there; 1.7 s more make 6.2 s, past the 5 s wait and the
    // 1 s fade.
    runGameSeconds(4.5);
    EXPECT_EQ(mScore->score, 40);
    EXPECT_TRUE(ref);
    runGameSeconds(1.7);
    EXPECT_FALSE(ref);
}

// One item with its award and the sprite it shows after a touch. An award of 0 also means that no
// plus text appears.
struct RoadItemCase {
    std::string_view path;
    int award;
    std::string_view spriteAfter;
};

class RoadItemTouchTest : public PickupTest, public ::testing::WithParamInterface<RoadItemCase> {};

TEST_P(RoadItemTouchTest, TouchedItemsChangeTheirLookAwardOnceAndFadeFiveSecondsLater) {
    engine::SceneNode* item = spawn(GetParam().path, Vector3::zero());
    const engine::Ref<engine::SceneNode> ref(item);
    // The wait separates spawn time from touch time. The later alpha check falls 5.5 s after the
    // touch but 6.5 s after the spawn, so a countdown begun at the spawn would already have
    // removed the item.
    runGameSeconds(1.0);
    touch(item, player());
    // The second touch comes before any frame has run, so the guard against a double award must
    // take effect at once and not on the next frame.
    touch(item, player());
    runGameSeconds(0.1);
    EXPECT_EQ(mScore->score, GetParam().award);
    EXPECT_EQ(plusTexts(), GetParam().award > 0 ? 1 : 0);
    EXPECT_EQ(spriteName(item), GetParam().spriteAfter);
    // 5.5 s after the touch the one-second fade is about half done, so alpha lies strictly between
    // 0 and 1. At 6.3 s the item must be gone.
    runGameSeconds(5.4);
    ASSERT_TRUE(ref);
    const float alpha = item->findChild("Sprite")->getComponent<engine::SpriteRenderer>()->color().a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    runGameSeconds(0.8);
    EXPECT_FALSE(ref);
}

INSTANTIATE_TEST_SUITE_P(Items, RoadItemTouchTest,
                         ::testing::Values(RoadItemCase{FieldPrefabs::kBanana, 40, ArtNames::kBananaPeel},
                                           RoadItemCase{FieldPrefabs::kBox, 15, ArtNames::kBoxCrushed},
                                           RoadItemCase{FieldPrefabs::kTrash, 0, ArtNames::kTrash1}));

// One template and whether it vanishes by itself when nobody touches it.
struct LifetimeCase {
    std::string_view path;
    bool fadesAfterThirtySeconds;
};

class LifetimeTest : public PickupTest, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(LifetimeTest, UntouchedThingsFadeOutAfterThirtySecondsOrStay) {
    const engine::Ref<engine::SceneNode> ref(spawn(GetParam().path, Vector3::zero()));
    // The checks fall at 29.9 s, 31.3 s and 61.3 s. Things that fade live past the first and are
    // gone by the second, after 30 s plus a 1 s fade; the others must still be there at the last.
    runGameSeconds(29.9);
    EXPECT_TRUE(ref);
    runGameSeconds(1.4);
    EXPECT_EQ(!ref, GetParam().fadesAfterThirtySeconds);
    runGameSeconds(30.0);
    EXPECT_EQ(!ref, GetParam().fadesAfterThirtySeconds);
}

INSTANTIATE_TEST_SUITE_P(
    Items, LifetimeTest,
    ::testing::Values(LifetimeCase{FieldPrefabs::kPoint, true}, LifetimeCase{FieldPrefabs::kBall, true},
                      LifetimeCase{FieldPrefabs::kBox, true}, LifetimeCase{FieldPrefabs::kTrash, true},
                      LifetimeCase{FieldPrefabs::kBanana, false}, LifetimeCase{FieldPrefabs::kBomb, false},
                      LifetimeCase{FieldPrefabs::kBonus, false}));

TEST_F(PickupTest, ACoinFadesDuringItsLastSecond) {
    engine::SceneNode* coin = spawn(FieldPrefabs::kPoint, Vector3::zero());
    // A raw pointer will do here, because the coin is still alive at 30.4 s, when it is read.
    auto* sprite = coin->getComponent<Point>()->mChild_SpriteRenderer.get();
    ASSERT_NE(sprite, nullptr);
    // 30.4 s lies inside the fade that runs from 30 s to 31 s, so the coin is partly transparent.
    runGameSeconds(30.4);
    EXPECT_GT(sprite->color().a, 0.0f);
    EXPECT_LT(sprite->color().a, 1.0f);
}

// The car hits a ball: the ball is kicked away, 5 points, then it fades 5 s + 1 s later; a police
// car kicks it without points.
TEST_F(PickupTest, BallsAreKickedByCarsAndAwardFiveForThePlayer) {
    engine::SceneNode* car = makeCar(Vector3(0.0f, 0.0f, -3.0f));
    car->getComponent<engine::Rigidbody>()->setVelocity(Vector3(0.0f, 0.0f, 6.0f));
    engine::SceneNode* ball = spawn(FieldPrefabs::kBall, Vector3::zero());
    const engine::Ref<engine::SceneNode> ref(ball);
    // The car needs at most half a second to reach the ball, which leaves it time to roll past z
    // 0.5.
    runGameSeconds(1.0);
    EXPECT_EQ(mScore->score, 5);
    EXPECT_GT(ball->transform().position().z, 0.5f);
    // At 6.5 s in total, the 5 s wait and 1 s fade after an impact in the first half second are
    // over.
    runGameSeconds(5.5);
    EXPECT_FALSE(ref);

    engine::SceneNode* police = engine::SceneNode::create("Police");
    police->setTag("Police");
    engine::SceneNode* second = spawn(FieldPrefabs::kBall, Vector3(30.0f, 0.0f, 0.0f));
    // The hook is sent by hand, since this police node is just a tag without a body.
    second->sendCollision(engine::ContactHook::CollisionEnter,
                          engine::Collision{nullptr, police, nullptr, {}});
    runGameSeconds(0.1);
    EXPECT_EQ(mScore->score, 5);
    // The text from the first kick lives five seconds and has gone by now, so a count of 0 shows
    // that the police kick made none.
    EXPECT_EQ(plusTexts(), 0);
}

// A road bomb costs the car a life (the car's own reaction) and awards 50; touched by a police car
// it awards 50 and wrecks the car for another 10.
TEST_F(PickupTest, ARoadBombExplodesOnAnyTouchAndAwardsFifty) {
    engine::SceneNode* car = makeCar(Vector3(0.0f, 0.0f, -3.0f));
    car->getComponent<engine::Rigidbody>()->setVelocity(Vector3(0.0f, 0.0f, 6.0f));
    const engine::Ref<engine::SceneNode> bomb(spawn(FieldPrefabs::kBomb, Vector3::zero()));
    // 60 frames are one second, twice what the car needs to cover the 3 units.
    stepUntilGone({bomb}, 60);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(mScore->score, 50);
    EXPECT_EQ(Plane::instance->mLifeCount, 3);
    EXPECT_EQ(explosions(), 2);  // the bomb's and the car's

    // The bomb lies 3 units ahead of the police car, which starts facing +z.
    const engine::Ref<engine::SceneNode> second(spawn(FieldPrefabs::kBomb, Vector3(30.0f, 0.0f, 3.0f)));
    const engine::Ref<engine::SceneNode> police(spawn(FieldPrefabs::kPolice, Vector3(30.0f, 0.0f, 0.0f)));
    // Moves the car to the same line, far beyond the bomb, so the chasing police car drives
    // straight through the bomb to reach it.
    Plane::instance->node().transform().setPosition(Vector3(30.0f, 0.0f, 30.0f));
    // Without this the car would carry its old speed away from the new position.
    car->getComponent<engine::Rigidbody>()->setVelocity(Vector3::zero());
    stepUntilGone({second, police}, 120);
    EXPECT_FALSE(second);
    EXPECT_FALSE(police);
    // 50 for the first bomb, 50 for the second and 10 for the wrecked police car.
    EXPECT_EQ(mScore->score, 50 + 50 + 10);
}

TEST_F(PickupTest, CoinsScatteredWhereABossDiesLieWithinSixUnits) {
    auto* helper = engine::SceneNode::create("Helper")->addComponent<SceneHelperScript>();
    EXPECT_EQ(SceneHelperScript::instance.get(), helper);
    const Vector3 at(2.0f, 1.0f, 3.0f);
    helper->bornManyCoins(at, 40);
    // A count of zero or below must add nothing, so the total below stays at 40.
    helper->bornManyCoins(at, 0);
    helper->bornManyCoins(at, -3);
    int coins = 0;
    for (engine::SceneNode* node : engine::SceneNode::allNodes()) {
        if (node->getComponent<Point>() == nullptr) {
            continue;
        }
        ++coins;
        const Vector3 p = node->transform().position();
        // The range is half open on both axes: x from -4 up to but not including 8, z from -3 up
        // to but not including 9. Height and rotation are not scattered.
        EXPECT_GE(p.x, at.x - 6.0f);
        EXPECT_LT(p.x, at.x + 6.0f);
        EXPECT_GE(p.z, at.z - 6.0f);
        EXPECT_LT(p.z, at.z + 6.0f);
        EXPECT_FLOAT_EQ(p.y, at.y);
        EXPECT_EQ(node->transform().rotation(), engine::Quaternion::identity());
    }
    EXPECT_EQ(coins, 40);
}

TEST_F(PickupTest, ThePlusTextShowsTheGainFadesAndGoesAfterFiveSeconds) {
    auto* plus = Assets::Scripts::AView::Item::PlusPointsSpawnerScript::instance.get();
    ASSERT_NE(plus, nullptr);
    engine::SceneNode* text = plus->spawnPlusPoints(10, Vector3(1.0f, 0.0f, 2.0f));
    ASSERT_NE(text, nullptr);
    const engine::Ref<engine::SceneNode> ref(text);
    EXPECT_EQ(text->transform().position(), Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(text->getComponent<engine::TextMesh>()->text(), "+10");
    auto material = text->getComponent<engine::MeshRenderer>()->material();
    // The text is opaque at 1.9 s, transparent at 3.2 s, still present at 4.9 s and gone at 5.1 s,
    // so it stays in the scene for a while after it has faded out.
    runGameSeconds(1.9);
    EXPECT_FLOAT_EQ(material->color().a, 1.0f);
    runGameSeconds(1.3);
    EXPECT_NEAR(material->color().a, 0.0f, 1e-3f);
    runGameSeconds(1.7);
    EXPECT_TRUE(ref);
    runGameSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(PickupTest, WithoutAPlusTextTemplateOrScoreKeeperAnAwardIsOnlyALogLine) {
    Assets::Scripts::AView::Item::PlusPointsSpawnerScript::instance->P_PlusPoints_Prefab = nullptr;
    // From here on mScore points to a destroyed component and must not be read, so the test looks
    // at the bomb and the plus texts alone.
    engine::Object::destroyImmediate(mScore);
    const engine::Ref<engine::SceneNode> bomb(spawn(FieldPrefabs::kBomb, Vector3::zero()));
    touch(bomb.get(), player());
    runGameSeconds(0.1);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(plusTexts(), 0);
}

}  // namespace
}  // namespace field_test
