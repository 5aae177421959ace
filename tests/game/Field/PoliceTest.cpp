/*
 * Checks when a police car is wrecked, what that pays and what it leaves behind. Contacts are
 * either sent as hooks to a car released by a real spawner, so that the spawner's list and the
 * off-screen markers can be checked too, or arise from physics as police drive into each other or
 * into the player's car. The outcome depends on the kind of contact, the other node's tag, the
 * fire owner and the player's shield.
 */
#include "Assets/GameEngine/PoliceScript.h"
#include "engine/core/ContactTypes.h"
#include "tests/game/Field/FieldFixture.h"

namespace field_test {
namespace {

using Assets::GameEngine::PoliceScript;
using engine::Vector3;

class PoliceTest : public FieldTest {
protected:
    // A police spawner listed by the spawner manager, and one police car released by it.
    engine::SceneNode* releasePolice() {
        engine::SceneNode* holder = engine::SceneNode::create("Spawners");
        // The holder stays inactive until both components are filled in, so they do not start with
        // half their fields set.
        holder->setActive(false);
        auto* spawner = holder->addComponent<SpawnInPlaneRadius>();
        spawner->objectTypeSpawn = ObjectTypeSpawn::police;
        spawner->police = {engine::Resources::loadPrefab(FieldPrefabs::kPolice)};
        spawner->secondsToSpawn = 1.0f;
        spawner->spawnSecondsOffset = 0.0f;
        spawner->spawnRadius = 30.0f;
        holder->addComponent<SpawnerManager>()->policeSpawner = spawner;
        holder->setActive(true);
        // With one release per second and no offset, 1.1 s lets the first car out, and the pause
        // on the next line comes before a second is due.
        runGameSeconds(1.1);
        spawner->pauseSpawnItem();
        // Kept so that a test can check the spawner's list after the car is wrecked.
        mSpawner = spawner;
        // Null when nothing was released, so callers assert on the result before they use it.
        return spawner->mCListPolice.empty() ? nullptr : spawner->mCListPolice.front().get();
    }

    SpawnInPlaneRadius* mSpawner = nullptr;
};

enum class Contact { Trigger, Collision };

// One contact and its expected outcome. The award can be 0 for a wrecked car, so wrecked and award
// are separate.
struct PoliceCase {
    Contact contact;
    const char* tag;
    bool shield;
    bool fromOwner;
    bool wrecked;
    int award;
};

class PoliceContactTest : public PoliceTest, public ::testing::WithParamInterface<PoliceCase> {};

TEST_P(PoliceContactTest, WreckedAndAwardedByWhatItMeets) {
    const PoliceCase& c = GetParam();
    // The car supplies the Plane whose shield flag the case sets. The node that makes the contact
    // carries just a tag, so a "Player" contact must take its shield state from this car.
    makeCar(Vector3::zero());
    Plane::instance->mIsShieldInvulnerable = c.shield;
    engine::SceneNode* police = releasePolice();
    ASSERT_NE(police, nullptr);
    engine::SceneNode* other = engine::SceneNode::create("Other");
    other->setTag(c.tag);
    if (c.fromOwner) {
        // Makes the touching node the police car's own fire owner, whose weapons must not wreck
        // it.
        police->getComponent<PoliceScript>()->setFireOwner(other);
    }
    const engine::Ref<engine::SceneNode> ref(police);
    const int before = mScore->score;
    if (c.contact == Contact::Trigger) {
        police->sendTrigger(engine::ContactHook::TriggerEnter,
                            engine::TriggerContact{nullptr, other, nullptr});
    } else {
        police->sendCollision(engine::ContactHook::CollisionEnter,
                              engine::Collision{nullptr, other, nullptr, {}});
    }
    runGameSeconds(0.1);
    EXPECT_EQ(!ref, c.wrecked);
    // One explosion at most: the other node is a plain tagged node and does not blow up.
    EXPECT_EQ(explosions(), c.wrecked ? 1 : 0);
    EXPECT_EQ(mScore->score - before, c.award);
    // 0.1 s is far shorter than the text's five-second life, so an award's text is still there to
    // be counted.
    EXPECT_EQ(plusTexts(), c.award > 0 ? 1 : 0);
    // A wrecked car leaves no marker and no entry behind.
    EXPECT_EQ(mIcons->SpawnedPolice.size(), c.wrecked ? 0u : 1u);
    EXPECT_EQ(mSpawner->mCListPolice.size(), c.wrecked ? 0 : 1);
}

// The same tag can give different results by contact: a "Bomb" trigger wrecks the car for 10
// points while a "Bomb" collision does nothing. "Player" is the reverse and wrecks by collision
// alone, paying 10 if the shield is up and 0 if not.
INSTANTIATE_TEST_SUITE_P(Contacts, PoliceContactTest,
                         ::testing::Values(PoliceCase{Contact::Collision, "Player", false, false, true, 0},
                                           PoliceCase{Contact::Collision, "Player", true, false, true, 10},
                                           PoliceCase{Contact::Collision, "Police", false, false, true, 10},
                                           PoliceCase{Contact::Collision, "Missile", false, false, true, 0},
                                           PoliceCase{Contact::Collision, "Bomb", false, false, false, 0},
                                           PoliceCase{Contact::Trigger, "Bomb", false, false, true, 10},
                                           PoliceCase{Contact::Trigger, "Bullet", false, false, true, 10},
                                           PoliceCase{Contact::Trigger, "Tank", false, false, true, 10},
                                           PoliceCase{Contact::Trigger, "Laser", false, false, true, 10},
                                           PoliceCase{Contact::Trigger, "Tank", false, true, false, 0},
                                           PoliceCase{Contact::Trigger, "Player", false, false, false, 0},
                                           PoliceCase{Contact::Trigger, "Banana", false, false, false, 0}));

TEST_F(PoliceTest, TwoPoliceCarsThatCollideAreBothWreckedForTwentyPoints) {
    // The two face each other along x, 6 units apart, and with no car on the field they drive
    // straight into each other. Each wreck pays 10, which makes 20.
    const engine::Ref<engine::SceneNode> a(spawn(FieldPrefabs::kPolice, Vector3(-3.0f, 0.0f, 0.0f),
                                                 engine::Quaternion::euler(0.0f, 90.0f, 0.0f)));
    const engine::Ref<engine::SceneNode> b(spawn(FieldPrefabs::kPolice, Vector3(3.0f, 0.0f, 0.0f),
                                                 engine::Quaternion::euler(0.0f, -90.0f, 0.0f)));
    stepUntilGone({a, b});
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(mScore->score, 20);
    EXPECT_EQ(explosions(), 2);
}

TEST_F(PoliceTest, RammingTheShieldedCarAwardsTenAndCostsNothing) {
    makeCar(Vector3(0.0f, 0.0f, 6.0f));
    // The shield must be up before the police car arrives. 3 s is ample for the 6 units between
    // them.
    Plane::instance->eatShield();
    const engine::Ref<engine::SceneNode> police(spawn(FieldPrefabs::kPolice, Vector3::zero()));
    runGameSeconds(3.0);
    EXPECT_FALSE(police);
    EXPECT_EQ(mScore->score, 10);
    EXPECT_EQ(Plane::instance->mLifeCount, 4);
}

TEST_F(PoliceTest, RammingTheUnshieldedCarCostsALifeAndAwardsNothing) {
    makeCar(Vector3(0.0f, 0.0f, 6.0f));
    const engine::Ref<engine::SceneNode> police(spawn(FieldPrefabs::kPolice, Vector3::zero()));
    runGameSeconds(3.0);
    EXPECT_FALSE(police);
    EXPECT_EQ(mScore->score, 0);
    // One life lost from 4. Compared with the shielded test above, the shield decides both the
    // life and the award.
    EXPECT_EQ(Plane::instance->mLifeCount, 3);
}

TEST_F(PoliceTest, AfterGameOverAWreckStillShowsItsTenButTheScoreStays) {
    makeCar(Vector3::zero());
    engine::SceneNode* police = releasePolice();
    ASSERT_NE(police, nullptr);
    // Switched off after the release, so the police car comes out under normal play and just the
    // award meets the stopped score.
    mScore->setIsCountScore(false);
    engine::SceneNode* other = engine::SceneNode::create("Other");
    other->setTag("Police");
    police->sendCollision(engine::ContactHook::CollisionEnter,
                          engine::Collision{nullptr, other, nullptr, {}});
    runGameSeconds(0.1);
    // The text appears although the total does not move, so showing an award must not depend on
    // whether the score counts.
    EXPECT_EQ(plusTexts(), 1);
    EXPECT_EQ(mScore->score, 0);
}

}  // namespace
}  // namespace field_test
