/*
 * Builds spawners by hand, lets simulated game time run and checks which items appear, when and
 * where. makeSpawner gives a spawner its type, timing and one template; a test then changes the
 * manager's gameState, the spawner's flags or the time scale, advances with runGameSeconds and
 * reads mCListPolice for police cars or mCListGenericObject for other items. The steps of a test
 * add up, so changing one shifts the ticks that later steps count on. The last two tests cover
 * SelfDestroy and ItemDestroyer instead.
 */
#include <cmath>

#include "Assets/GameEngine/ItemDestroyer.h"
#include "Assets/GameEngine/PoliceScript.h"
#include "Assets/GameEngine/SelfDestroy.h"
#include "Assets/Scripts/UUtility/Behaviour/SingletonBehaviourScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/Field/FieldFixture.h"

namespace field_test {
namespace {

using engine::Vector3;

class SpawnerTest : public FieldTest {
protected:
    // With the default timing a tick falls every 5 s and its item appears 2 s later, so the first
    // is due at 7 s. The fields can be set after addComponent because no game time runs before the
    // function returns.
    SpawnInPlaneRadius* makeSpawner(ObjectTypeSpawn type, std::string_view path, float seconds = 5.0f,
                                    float offset = 2.0f) {
        auto* spawner = engine::SceneNode::create("Spawner")->addComponent<SpawnInPlaneRadius>();
        spawner->objectTypeSpawn = type;
        spawner->secondsToSpawn = seconds;
        spawner->spawnSecondsOffset = offset;
        const auto prefab = engine::Resources::loadPrefab(path);
        switch (type) {
            case ObjectTypeSpawn::points:
                spawner->points = {prefab};
                break;
            case ObjectTypeSpawn::bonus:
                spawner->bonus = {prefab};
                break;
            case ObjectTypeSpawn::police:
                spawner->police = {prefab};
                break;
            // Missiles have no case of their own and land here too, so a missiles spawner does
            // hold a template and is still expected to create nothing.
            default:
                spawner->GenericObjects = {prefab};
                break;
        }
        return spawner;
    }

    // A list keeps the entry of an object destroyed elsewhere, and such a reference tests false.
    // Two coins with one taken give a size() of 2 but a live count of 1.
    static int liveCount(const SpawnInPlaneRadius::NodeList& list) {
        int n = 0;
        for (const auto& ref : list) {
            n += ref ? 1 : 0;
        }
        return n;
    }
};

struct StateCase {
    GameState state;
    int expected;
};

class SpawnerStateTest : public SpawnerTest, public ::testing::WithParamInterface<StateCase> {};

// Ticks at 5, 10 and 15 s start spawns 2 s later: three coins by 18.5 s, each 15 units from the car
// at its height; no spawn at all outside a run.
TEST_P(SpawnerStateTest, SpawnsOnTheCircleAtItsIntervalsOnlyInARun) {
    const Vector3 carAt(3.0f, 0.0f, -4.0f);
    makeCar(carAt);
    mManager->gameState = GetParam().state;
    SpawnInPlaneRadius* spawner = makeSpawner(ObjectTypeSpawn::points, FieldPrefabs::kPoint);
    runGameSeconds(6.9);
    // Just before the first spawn at 5 + 2 = 7 s: the tick has passed, but the offset still holds
    // the item back.
    EXPECT_EQ(spawner->mCListGenericObject.size(), 0);
    // Brings the total to 18.5 s, well between the spawn at 17 s and the next one due at 22 s.
    runGameSeconds(18.5 - 6.9);
    ASSERT_EQ(spawner->mCListGenericObject.size(), GetParam().expected);
    for (const auto& coin : spawner->mCListGenericObject) {
        ASSERT_TRUE(coin);
        const Vector3 at = coin->transform().position();
        EXPECT_NEAR(Vector3::distance(at, carAt), 15.0f, 1e-3f);
        EXPECT_FLOAT_EQ(at.y, carAt.y);
    }
}

INSTANTIATE_TEST_SUITE_P(States, SpawnerStateTest,
                         ::testing::Values(StateCase{GameState::menu, 0}, StateCase{GameState::game, 3},
                                           StateCase{GameState::gameover, 0}, StateCase{GameState::shop, 0},
                                           StateCase{GameState::bossmode, 3}));

TEST_F(SpawnerTest, TicksKeepCountingFromTheFirstFrameDuringTheMenu) {
    makeCar();
    mManager->gameState = GameState::menu;
    SpawnInPlaneRadius* spawner = makeSpawner(ObjectTypeSpawn::points, FieldPrefabs::kPoint);
    // The tick at 5 s falls in the menu and is lost. If counting began with the run at 6 s
    // instead, the first spawn would be due at 6 + 5 + 2 = 13 s and the list would still be empty
    // at 12.2 s.
    runGameSeconds(6.0);
    mManager->gameState = GameState::game;
    runGameSeconds(5.9);  // the tick at 10 s starts a spawn due at 12 s
    EXPECT_EQ(spawner->mCListGenericObject.size(), 0);
    runGameSeconds(0.3);
    EXPECT_EQ(spawner->mCListGenericObject.size(), 1);
}

TEST_F(SpawnerTest, APausedSpawnerStartsNothingButASpawnAlreadyWaitingStillHappens) {
    makeCar();
    SpawnInPlaneRadius* spawner = makeSpawner(ObjectTypeSpawn::points, FieldPrefabs::kPoint);
    runGameSeconds(5.5);  // the tick at 5 s is waiting its 2 s
    spawner->pauseSpawnItem();
    mManager->gameState = GameState::gameover;
    // Runs to 15.5 s. The item due at 7 s appears in spite of both the pause and the ended run,
    // while the ticks at 10 and 15 s start nothing: pause and state count at the tick, not when
    // the offset ends.
    runGameSeconds(10.0);
    EXPECT_EQ(spawner->mCListGenericObject.size(), 1);
    // Back in a run, only the pause is left to hold back the ticks at 20 and 25 s.
    mManager->gameState = GameState::game;
    runGameSeconds(10.0);
    EXPECT_EQ(spawner->mCListGenericObject.size(), 1);
    spawner->continueSpawnItem();
    runGameSeconds(7.0);  // the tick at 30 s, its spawn at 32 s
    EXPECT_EQ(spawner->mCListGenericObject.size(), 2);
}

TEST_F(SpawnerTest, StoppedTimeStopsTheSpawners) {
    makeCar();
    SpawnInPlaneRadius* spawner = makeSpawner(ObjectTypeSpawn::points, FieldPrefabs::kPoint, 1.0f, 0.0f);
    engine::Time::setTimeScale(0.0f);
    runGameSeconds(5.0);
    EXPECT_EQ(spawner->mCListGenericObject.size(), 0);
    engine::Time::setTimeScale(1.0f);
    // Leaves room for one tick, at 1 s of running time. Were the 5 stopped seconds made up for,
    // more than one item would be listed.
    runGameSeconds(1.2);
    EXPECT_EQ(spawner->mCListGenericObject.size(), 1);
}

TEST_F(SpawnerTest, SpawnAtStartWaitsForTheRunAndTakenSpawnersDoNotTick) {
    makeCar();
    mManager->gameState = GameState::menu;
    SpawnInPlaneRadius* spawner = makeSpawner(ObjectTypeSpawn::bonus, FieldPrefabs::kBonus);
    // Both flags are set before any time runs: spawnAtStart asks for one item once a run is on,
    // and spawnWhenTaken keeps the interval ticks from adding others.
    spawner->spawnAtStart = true;
    spawner->spawnWhenTaken = true;
    runGameSeconds(20.0);
    EXPECT_EQ(spawner->mCListGenericObject.size(), 0);
    mManager->gameState = GameState::bossmode;
    // A tenth of a second is enough, so the 2 s offset does not apply to the item made at the
    // start.
    runGameSeconds(0.1);
    EXPECT_EQ(spawner->mCListGenericObject.size(), 1);
    runGameSeconds(20.0);
    EXPECT_EQ(spawner->mCListGenericObject.size(), 1);
}

TEST_F(SpawnerTest, NothingIsCreatedWithoutACarATemplateOrATypeWithTemplates) {
    SpawnInPlaneRadius* noCar = makeSpawner(ObjectTypeSpawn::points, FieldPrefabs::kPoint, 1.0f, 0.0f);
    SpawnInPlaneRadius* missiles = makeSpawner(ObjectTypeSpawn::missiles, FieldPrefabs::kMissile, 1.0f, 0.0f);
    SpawnInPlaneRadius* empty = makeSpawner(ObjectTypeSpawn::bonus, FieldPrefabs::kBonus, 1.0f, 0.0f);
    empty->bonus.clear();
    SpawnInPlaneRadius* outOfRange = makeSpawner(ObjectTypeSpawn::points, FieldPrefabs::kPoint, 1.0f, 0.0f);
    // The type is changed after makeSpawner has filled the points list, so a template is there and
    // the type value alone keeps it from being used.
    outOfRange->objectTypeSpawn = static_cast<ObjectTypeSpawn>(7);
    runGameSeconds(3.0);
    EXPECT_EQ(noCar->mCListGenericObject.size(), 0);
    makeCar();
    // The spawner that found no car goes on ticking and recovers once there is one: by 6.5 s the
    // ticks at 4, 5 and 6 s have had a car, hence at least three items.
    runGameSeconds(3.5);
    EXPECT_GE(noCar->mCListGenericObject.size(), 3);
    for (SpawnInPlaneRadius* s : {missiles, empty, outOfRange}) {
        EXPECT_EQ(s->mCListGenericObject.size() + s->mCListPolice.size(), 0);
    }
    // Counts the nodes themselves, as a missile created without being listed would escape the
    // check above.
    EXPECT_EQ(countAlive(FieldPrefabs::kMissile), 0);
}

// StartGame holds the police back for 5 s; then they come, registered with the markers, their
// sirens muted while the sound option is off.
TEST_F(SpawnerTest, PoliceComeOnlyAfterTheFirstFiveSecondsOfARun) {
    engine::SceneNode::create("Service")
        ->addComponent<Assets::Scripts::UUtility::Behaviour::SingletonBehaviourScript>();
    makeCar();
    SpawnInPlaneRadius* police = makeSpawner(ObjectTypeSpawn::police, FieldPrefabs::kPolice, 1.0f, 0.0f);
    // The manager gathers its spawners on creation: set them first.
    engine::SceneNode* node = engine::SceneNode::create("Spawners");
    // The inactive node holds back the component's start-up, so policeSpawner is already assigned
    // when setActive(true) lets it run.
    node->setActive(false);
    node->addComponent<SpawnerManager>()->policeSpawner = police;
    node->setActive(true);
    setSoundOn(false);
    mManager->gameState = GameState::menu;
    runGameSeconds(0.5);
    mManager->StartGame(GameState::game);
    // At 4.8 s a spawner with a 1 s interval would have ticked several times, so the empty list
    // shows the hold and not a missing tick. By 6.3 s the hold is over and at least one car is
    // due.
    runGameSeconds(4.8);
    EXPECT_EQ(police->mCListPolice.size(), 0);
    EXPECT_EQ(countAlive(FieldPrefabs::kPolice), 0);
    runGameSeconds(1.5);
    ASSERT_GE(police->mCListPolice.size(), 1);
    EXPECT_EQ(police->mCListPolice.size(), static_cast<int>(mIcons->SpawnedPolice.size()));
    for (const auto& car : police->mCListPolice) {
        ASSERT_TRUE(car);
        EXPECT_TRUE(car->getComponent<engine::AudioSource>()->mute());
        EXPECT_NE(car->getComponent<Assets::GameEngine::PoliceScript>(), nullptr);
    }
}

TEST_F(SpawnerTest, ASpawnedSirenSoundsWhileTheSoundOptionIsOn) {
    makeCar();
    setSoundOn(true);
    SpawnInPlaneRadius* police = makeSpawner(ObjectTypeSpawn::police, FieldPrefabs::kPolice, 1.0f, 0.0f);
    // StartGame is not called here, so its hold does not apply and the first tick at 1 s brings a
    // car.
    runGameSeconds(1.2);
    ASSERT_EQ(police->mCListPolice.size(), 1);
    EXPECT_FALSE(police->mCListPolice.front()->getComponent<engine::AudioSource>()->mute());
}

// The manager's clearing: destroyItem_All clears every listed item (taken ones pass harmlessly),
// destroyBadItem_All wrecks the police and clears only bananas and bombs.
TEST_F(SpawnerTest, ClearingTheFieldThroughTheManager) {
    makeCar();
    auto make = [this](ObjectTypeSpawn type, std::string_view path) {
        SpawnInPlaneRadius* s = makeSpawner(type, path, 1.0f, 0.0f);
        s->spawnRadius = 40.0f;  // out of the car's way
        return s;
    };
    SpawnInPlaneRadius* coins = make(ObjectTypeSpawn::points, FieldPrefabs::kPoint);
    SpawnInPlaneRadius* police = make(ObjectTypeSpawn::police, FieldPrefabs::kPolice);
    SpawnInPlaneRadius* bonus = make(ObjectTypeSpawn::bonus, FieldPrefabs::kBonus);
    SpawnInPlaneRadius* balls = make(ObjectTypeSpawn::Generic, FieldPrefabs::kBall);
    SpawnInPlaneRadius* bananas = make(ObjectTypeSpawn::Generic, FieldPrefabs::kBanana);
    SpawnInPlaneRadius* bombs = make(ObjectTypeSpawn::Generic, FieldPrefabs::kBomb);
    SpawnInPlaneRadius* boxes = make(ObjectTypeSpawn::Generic, FieldPrefabs::kBox);
    engine::SceneNode* node = engine::SceneNode::create("Spawners");
    node->setActive(false);
    auto* manager = node->addComponent<SpawnerManager>();
    manager->coinspawner = coins;
    manager->policeSpawner = police;
    manager->bonusspawner = bonus;
    manager->BallSpawner = balls;
    manager->BananaSpawner = bananas;
    manager->BombSpawner = bombs;
    manager->BoxSpawner = boxes;
    node->setActive(true);
    ASSERT_EQ(manager->mCList.size(), 7);
    const SpawnInPlaneRadius* order[] = {coins, police, bonus, balls, bananas, bombs, boxes};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(manager->mCList.get(i).get(), order[i]);
    }
    // Ticks at 1 and 2 s give each spawner two items. The 2 s after the pause would add more to a
    // spawner that the pause had left out.
    runGameSeconds(2.5);
    manager->pauseSpawnItem_All();
    runGameSeconds(2.0);
    for (const SpawnInPlaneRadius* s : order) {
        EXPECT_FALSE(s->mIsContinueSpawnItem);
        EXPECT_EQ(liveCount(s->mCListGenericObject) + liveCount(s->mCListPolice), 2);
    }
    // A coin taken by the player stays listed as a destroyed entry.
    engine::Object::destroy(coins->mCListGenericObject.front().get());
    runGameSeconds(0.1);
    EXPECT_EQ(coins->mCListGenericObject.size(), 2);

    const int before = mScore->score;
    manager->destroyBadItem_All();
    runGameSeconds(0.1);
    EXPECT_EQ(police->mCListPolice.size(), 0);
    EXPECT_EQ(countAlive(FieldPrefabs::kPolice), 0);
    EXPECT_EQ(explosions(), 2);
    EXPECT_EQ(mScore->score, before);  // wrecked by clearing: no award
    EXPECT_EQ(countAlive(FieldPrefabs::kBanana) + countAlive(FieldPrefabs::kBomb), 0);
    // One coin was taken above and the other is no bad item; two bonuses, two balls and two boxes
    // make up the 6 below.
    EXPECT_EQ(countAlive(FieldPrefabs::kPoint), 1);
    EXPECT_EQ(
        countAlive(FieldPrefabs::kBonus) + countAlive(FieldPrefabs::kBall) + countAlive(FieldPrefabs::kBox),
        6);

    // The coin list now holds one live and one destroyed entry, so clearing has to get past a dead
    // reference.
    manager->destroyItem_All();
    runGameSeconds(0.1);
    for (const SpawnInPlaneRadius* s : order) {
        EXPECT_EQ(s->mCListGenericObject.size(), 0);
    }
    EXPECT_EQ(countAlive(FieldPrefabs::kPoint) + countAlive(FieldPrefabs::kBonus) +
                  countAlive(FieldPrefabs::kBall) + countAlive(FieldPrefabs::kBox),
              0);
    manager->continueSpawnItem_All();
    for (const SpawnInPlaneRadius* s : order) {
        EXPECT_TRUE(s->mIsContinueSpawnItem);
    }
}

// A listed police car that vanished without leaving the list (or whose explosion cannot reach the
// list) must not hold the clearing loop for ever.
TEST_F(SpawnerTest, ExplodingAllPoliceEndsOnEntriesThatAreGoneOrUnlisted) {
    makeCar();
    SpawnInPlaneRadius* police = makeSpawner(ObjectTypeSpawn::police, FieldPrefabs::kPolice, 1.0f, 0.0f);
    runGameSeconds(2.2);
    ASSERT_EQ(police->mCListPolice.size(), 2);
    engine::Object::destroyImmediate(police->mCListPolice.front().get());
    // No spawner manager: the surviving car's explosion does not reach the list.
    police->explodeAllPoliceWhenClearBoss();
    // The list must be empty as soon as the call returns; the car nodes are counted after some
    // time has run, when their destruction has taken effect.
    EXPECT_EQ(police->mCListPolice.size(), 0);
    runGameSeconds(0.1);
    EXPECT_EQ(countAlive(FieldPrefabs::kPolice), 0);
}

TEST_F(SpawnerTest, SelfDestroyEndsItsObjectAfterItsTime) {
    engine::SceneNode* node = engine::SceneNode::create("Effect");
    auto* self = node->addComponent<SelfDestroy>();
    EXPECT_FLOAT_EQ(self->destructionTime, 15.0f);
    // Changed before any time runs, so the object lasts 2 s and not the default 15 s: the
    // reference below still holds at 1.9 s and is empty at 2.1 s.
    self->destructionTime = 2.0f;
    const engine::Ref<engine::SceneNode> ref(node);
    runGameSeconds(1.9);
    EXPECT_TRUE(ref);
    runGameSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(SpawnerTest, ItemDestroyerClearsThePointMissileAndBonusMarkersButNotThePolice) {
    auto* destroyer = engine::SceneNode::create("Destroyer")->addComponent<ItemDestroyer>();
    EXPECT_EQ(ItemDestroyer::instance.get(), destroyer);
    engine::SceneNode* coin = spawn(FieldPrefabs::kPoint, Vector3(30.0f, 0.0f, 0.0f));
    engine::SceneNode* missile = spawn(FieldPrefabs::kMissile, Vector3(-30.0f, 0.0f, 0.0f));
    engine::SceneNode* bonus = spawn(FieldPrefabs::kBonus, Vector3(0.0f, 0.0f, 30.0f));
    engine::SceneNode* police = spawn(FieldPrefabs::kPolice, Vector3(0.0f, 0.0f, -30.0f));
    // No spawner takes part: the test registers each node with mIcons by hand, the police car in
    // the same way as the others, so the difference at the end comes from ClearAllItems.
    mIcons->AssignLastPoint(coin);
    mIcons->AssignLastMissile(missile);
    mIcons->AssignLastBonus(bonus);
    mIcons->AssignLastPolice(police);
    destroyer->ClearAllItems();
    runGameSeconds(0.1);
    EXPECT_TRUE(mIcons->SpawnedPoint.empty());
    EXPECT_TRUE(mIcons->SpawnedMissile.empty());
    EXPECT_TRUE(mIcons->SpawnedBonus.empty());
    EXPECT_EQ(mIcons->SpawnedPolice.size(), 1u);
    EXPECT_EQ(countAlive(FieldPrefabs::kPoint) + countAlive(FieldPrefabs::kMissile) +
                  countAlive(FieldPrefabs::kBonus),
              0);
    EXPECT_EQ(countAlive(FieldPrefabs::kPolice), 1);
}

}  // namespace
}  // namespace field_test
