// A run of the real game scene, driven as a player would.
#include <sqlite3.h>

#include <cmath>
#include <string>
#include <vector>

#include "Assets/GameEngine/Point.h"
#include "Assets/GameEngine/PoliceScript.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/AView/Item/BallScript.h"
#include "Assets/Scripts/AView/Item/BananaScript.h"
#include "Assets/Scripts/AView/Item/BoxScript.h"
#include "Assets/Scripts/AView/Item/TrashScript.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/WheelAdapterScript.h"
#include "engine/storage/StoredSettings.h"
#include "tests/game/Run/RunFixture.h"

namespace {

// Each test drives the scene with taps, keys and drags or places prefabs in front of the car,
// steps a counted number of 1/60 s frames, then reads the result from the live objects or the
// settings. Tests that must meet only what they place begin with a quiet run, while the others
// leave the spawners working. The fixture gives each test a data folder of its own, so records
// start from nothing. The helpers below count police, measure the car's turn and read the database
// file directly, past the game's own settings code.
int policeOnField() {
    return static_cast<int>(engine::SceneNode::findObjectsOfType<Assets::GameEngine::PoliceScript>().size());
}

// The values stored in a settings database, as text: every one, or the one of a key.
std::vector<std::string> storedValues(const std::filesystem::path& database, const std::string& key = {}) {
    std::vector<std::string> values;
    sqlite3* db = nullptr;
    // Both columns are cast to text, so a key or value stored as a blob is still compared and
    // returned as text.
    const char* sql = key.empty() ? "SELECT CAST(value AS TEXT) FROM settings"
                                  : "SELECT CAST(value AS TEXT) FROM settings WHERE CAST(key AS TEXT) = ?1";
    // Opened read-only, so a missing file is not created. A file that cannot be opened or queried
    // gives an empty list.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            if (!key.empty()) {
                // SQLITE_TRANSIENT makes SQLite take its own copy of the key, and parameters are
                // numbered from 1.
                sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            }
            while (sqlite3_step(statement) == SQLITE_ROW) {
                // SQLite returns null for a NULL value, and a string cannot be built from a null
                // pointer, so such a value is listed as an empty text.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                values.emplace_back(text != nullptr ? text : "");
            }
        }
        sqlite3_finalize(statement);
    }
    // Needed even when opening failed, since SQLite may hand out a handle that still has to be
    // released.
    sqlite3_close(db);
    return values;
}

TEST_F(RunFixture, NoPoliceInTheFirstFiveSecondsOfARunThenPoliceCome) {
    startRun();
    // 294 frames, checked one by one so that police that come and go in between are noticed too.
    // Stopping at 4.9 s leaves a small margin before the spawner is let go.
    for (int i = 0; i < frames(4.9); ++i) {
        runtime->step();
        ASSERT_EQ(policeOnField(), 0) << "police at " << engine::Time::time() << " s into the run";
    }
    bool came = false;
    for (int i = 0; i < frames(12.0) && !came; ++i) {
        runtime->step();
        came = policeOnField() > 0;
    }
    EXPECT_TRUE(came);
}

TEST_F(RunFixture, TheFieldFillsWithCoinsAndRoadItemsAroundTheCar) {
    startRun();
    seconds(12.0);
    EXPECT_FALSE(engine::SceneNode::findObjectsOfType<Point>().empty());
    // The four kinds are added up, so the test does not depend on which of them the random draw
    // brings.
    const std::size_t roadItems =
        engine::SceneNode::findObjectsOfType<Assets::Scripts::AView::Item::BallScript>().size() +
        engine::SceneNode::findObjectsOfType<Assets::Scripts::AView::Item::BoxScript>().size() +
        engine::SceneNode::findObjectsOfType<Assets::Scripts::AView::Item::TrashScript>().size() +
        engine::SceneNode::findObjectsOfType<Assets::Scripts::AView::Item::BananaScript>().size();
    EXPECT_GT(roadItems, 0u);
}

// The car's heading in degrees from +z, positive toward +x (a right turn, clockwise from above).
float heading(const Plane* p) {
    const engine::Vector3 f = p->transform().forward();
    // x comes first so that the angle is measured from +z: a forward of (0, 0, 1) gives 0 and (1,
    // 0, 0) gives 90. The factor turns radians into degrees.
    return std::atan2(f.x, f.z) * 57.29578f;
}

// The turn from `from` to the car's heading now, in (-180, 180].
float turnSince(float from, const Plane* p) {
    // The plain difference jumps where the heading wraps round. From 170 to -170 it is -340, and
    // one turn added gives the true 20 degrees to the right.
    float d = heading(p) - from;
    while (d > 180.0f) {
        d -= 360.0f;
    }
    while (d <= -180.0f) {
        d += 360.0f;
    }
    return d;
}

TEST_F(RunFixture, TheCarSteersByTheButtonsTheArrowKeysAndTheWheel) {
    startRun();
    seconds(5.5);  // the hint has faded
    ASSERT_NE(car(), nullptr);
    auto centreOf = [](const char* path) {
        engine::SceneNode* n = engine::SceneNode::find(path);
        EXPECT_NE(n, nullptr) << path;
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the control.
        const std::array<engine::Vector3, 4> c = n->getComponent<engine::RectTransform>()->getWorldCorners();
        return engine::Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
    };
    // Each control is held briefly; the released wheel then comes back to 0 and the car goes
    // straight on its new heading.
    float start = heading(car());
    const engine::Vector2 right = centreOf("Canvas/GameWheelControl/ButtonPanel/ImageRight");
    input->pointerDown(right.x, right.y);
    seconds(0.3);
    input->pointerUp(right.x, right.y);
    seconds(1.5);
    EXPECT_GT(turnSince(start, car()), 20.0f);

    start = heading(car());
    input->pressKey(engine::KeyCode::LeftArrow);
    seconds(0.3);
    input->releaseKey(engine::KeyCode::LeftArrow);
    seconds(1.5);
    EXPECT_LT(turnSince(start, car()), -20.0f);

    // Dragging over the top of the wheel from left to right turns it clockwise: a right turn.
    start = heading(car());
    const engine::Vector2 wheel = centreOf("Canvas/GameWheelControl/SteeringWheel");
    // The pointer goes from 80 left to 80 right of the centre at a height of 60, in eight moves of
    // 20. Seen from the centre that is from about 143 to about 37 degrees, some 106 degrees
    // clockwise. A frame after each move lets the wheel follow in small steps.
    input->pointerDown(wheel.x - 80.0f, wheel.y + 60.0f);
    runtime->step();
    for (int i = 1; i <= 8; ++i) {
        input->pointerMove(wheel.x - 80.0f + 20.0f * static_cast<float>(i), wheel.y + 60.0f);
        runtime->step();
    }
    input->pointerUp(wheel.x + 80.0f, wheel.y + 60.0f);
    seconds(1.5);
    EXPECT_GT(turnSince(start, car()), 20.0f);
}

TEST_F(RunFixture, ACoinRaisesTheScoreAndTheStoredCurrency) {
    startRun();
    // Read after the run has started and before the coin is placed, so that the checks measure the
    // gain alone.
    const int before = engine::StoredSettings::getInt("SPECIALPOINTS");
    ASSERT_NE(placeAhead(FieldPrefabs::kPoint, 3.0f), nullptr);
    seconds(1.5);
    ASSERT_NE(ScoreHandler::instance.get(), nullptr);
    EXPECT_EQ(ScoreHandler::instance->score, 10);
    EXPECT_EQ(ScoreHandler::instance->specialPoints, before + 1);
    EXPECT_EQ(engine::StoredSettings::getInt("SPECIALPOINTS"), before + 1);
}

TEST_F(RunFixture, AShieldAbsorbsHitsAndBlinksOut) {
    startQuietRun();
    ASSERT_NE(placeAhead(FieldPrefabs::kBonus, 3.0f), nullptr);
    seconds(1.0);
    ASSERT_NE(car(), nullptr);
    ASSERT_TRUE(car()->getIsShieldInvulnerable());
    placeAhead(FieldPrefabs::kBomb, 3.0f);
    seconds(1.0);
    // Still the full four lives: the bomb met the shield. The same bomb takes a life at the end of
    // the test, which shows that the placing does lead to a hit.
    EXPECT_EQ(car()->getLifeCount(), 4);
    seconds(10.5);  // 12.5 s after the pickup: in the closing blink
    EXPECT_TRUE(car()->getIsShieldInvulnerable());
    EXPECT_TRUE(car()->mIsOnFlashShield);
    seconds(1.0);
    EXPECT_FALSE(car()->getIsShieldInvulnerable());
    placeAhead(FieldPrefabs::kBomb, 3.0f);
    seconds(1.0);
    EXPECT_EQ(car()->getLifeCount(), 3);
}

TEST_F(RunFixture, ABananaTakesTheControlsForNineTenthsOfASecond) {
    startRun();
    ASSERT_NE(placeAhead(FieldPrefabs::kBanana, 2.0f), nullptr);
    WheelAdapterScript* adapter = WheelAdapterScript::instance.get();
    ASSERT_NE(adapter, nullptr);
    int lostAt = -1;
    // Stepped frame by frame to find the moment of the touch, because the 0.9 s are counted from
    // there and not from the placing.
    for (int i = 0; i < frames(2.0) && lostAt < 0; ++i) {
        runtime->step();
        if (!adapter->mIsControllable) {
            lostAt = i;
        }
    }
    ASSERT_GE(lostAt, 0) << "the banana was never touched";
    EXPECT_EQ(car()->getLifeCount(), 4);
    // 51 frames after the touch the controls are still gone, and 6 frames later, at 0.95 s, they
    // are back. The two checks enclose the 54 frames that 0.9 s take.
    seconds(0.85);
    EXPECT_FALSE(adapter->mIsControllable);
    seconds(0.1);
    EXPECT_TRUE(adapter->mIsControllable);
}

TEST_F(RunFixture, FourHitsEndTheRunAndTheRecordsSurviveARestart) {
    takeACoinThenFourBombs();
    // The fourth hit has removed the car, so from here on nothing may be read through car().
    EXPECT_EQ(car(), nullptr);
    ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::gameover);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);  // the slowed second
    seconds(3.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    const int best = ScoreHandler::instance->highScore;
    EXPECT_EQ(best, ScoreHandler::instance->score);
    EXPECT_GT(best, 0);
    EXPECT_EQ(ScoreHandler::instance->numberOfGames, 1);
    // The run's end refreshed the last-good copy that repairs a damaged file.
    EXPECT_EQ(storedValues(data / "settings.db.last-good", "NUMBEROFGAMES"), std::vector<std::string>{"1"});

    close();
    // Every stored value is compared, whatever its key, so the plain number would be found under
    // another name as well.
    for (const std::string& value : storedValues(data / "settings.db")) {
        EXPECT_NE(value, std::to_string(best)) << "the best score is stored as the plain number";
    }
    open();
    ASSERT_NE(ScoreHandler::instance.get(), nullptr);
    EXPECT_EQ(ScoreHandler::instance->highScore, best);
    EXPECT_EQ(ScoreHandler::instance->numberOfGames, 1);
}

}  // namespace
