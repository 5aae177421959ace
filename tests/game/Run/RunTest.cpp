// A run of the real game scene, driven as a player would.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "Assets/GameEngine/PoliceScript.h"
#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/WheelAdapterScript.h"
#include "engine/storage/StoredSettings.h"
#include "tests/game/Run/RunFixture.h"

namespace {

int policeOnField() {
    return static_cast<int>(engine::SceneNode::findObjectsOfType<Assets::GameEngine::PoliceScript>().size());
}

// Every value stored in the settings database, as text.
std::vector<std::string> storedValues(const std::filesystem::path& database) {
    std::vector<std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM settings", -1, &statement, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                values.emplace_back(text != nullptr ? text : "");
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return values;
}

TEST_F(RunFixture, NoPoliceInTheFirstFiveSecondsOfARunThenPoliceCome) {
    startRun();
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

TEST_F(RunFixture, ACoinRaisesTheScoreAndTheStoredCurrency) {
    startRun();
    const int before = engine::StoredSettings::getInt("SPECIALPOINTS");
    ASSERT_NE(placeAhead(FieldPrefabs::kPoint, 3.0f), nullptr);
    seconds(1.5);
    ASSERT_NE(ScoreHandler::instance.get(), nullptr);
    EXPECT_EQ(ScoreHandler::instance->score, 10);
    EXPECT_EQ(ScoreHandler::instance->specialPoints, before + 1);
    EXPECT_EQ(engine::StoredSettings::getInt("SPECIALPOINTS"), before + 1);
}

TEST_F(RunFixture, AShieldAbsorbsHitsAndBlinksOut) {
    startRun();
    ASSERT_NE(placeAhead(FieldPrefabs::kBonus, 3.0f), nullptr);
    seconds(1.0);
    ASSERT_NE(car(), nullptr);
    ASSERT_TRUE(car()->getIsShieldInvulnerable());
    placeAhead(FieldPrefabs::kBomb, 3.0f);
    seconds(1.0);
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
    for (int i = 0; i < frames(2.0) && lostAt < 0; ++i) {
        runtime->step();
        if (!adapter->mIsControllable) {
            lostAt = i;
        }
    }
    ASSERT_GE(lostAt, 0) << "the banana was never touched";
    EXPECT_EQ(car()->getLifeCount(), 4);
    seconds(0.85);
    EXPECT_FALSE(adapter->mIsControllable);
    seconds(0.1);
    EXPECT_TRUE(adapter->mIsControllable);
}

TEST_F(RunFixture, FourHitsEndTheRunAndTheRecordsSurviveARestart) {
    startRun();
    placeAhead(FieldPrefabs::kPoint, 2.0f);
    seconds(1.0);
    for (int hit = 0; hit < 4; ++hit) {
        ASSERT_NE(car(), nullptr);
        placeAhead(FieldPrefabs::kBomb, 2.0f);
        seconds(hit < 3 ? 3.5 : 0.6);
    }
    EXPECT_EQ(car(), nullptr);
    ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::gameover);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);  // the slowed second
    seconds(3.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    const int best = ScoreHandler::instance->highScore;
    EXPECT_EQ(best, ScoreHandler::instance->score);
    EXPECT_GT(best, 0);
    EXPECT_EQ(ScoreHandler::instance->numberOfGames, 1);

    close();
    for (const std::string& value : storedValues(data / "settings.db")) {
        EXPECT_NE(value, std::to_string(best)) << "the best score is stored as the plain number";
    }
    open();
    ASSERT_NE(ScoreHandler::instance.get(), nullptr);
    EXPECT_EQ(ScoreHandler::instance->highScore, best);
    EXPECT_EQ(ScoreHandler::instance->numberOfGames, 1);
}

}  // namespace
