// The records of a finished run survive the loss of the device identifier's file and a data folder
// that can no longer be written.
#include <filesystem>
#include <string>

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredSettings.h"
#include "support/WithoutWriteAccess.h"
#include "tests/game/Run/RunFixture.h"

namespace {

// Each test plays a run to its end, copies the values it expects, closes the runtime, changes what
// the data folder allows or holds, then opens a second runtime on the same folder and compares.
// finishARun() comes first because it leaves a best score above zero, so a later match cannot come
// from records that started again at zero. close() has to come before the change, so that the
// second open() works from the stored files and not from a game still running.
class RecordsSurviveTest : public RunFixture {
protected:
    // A run that takes a coin and ends on the fourth bomb: a best score, currency and a game played.
    void finishARun() {
        takeACoinThenFourBombs();
        ASSERT_EQ(VeltraGameManager::instance->gameState, GameState::gameover);
        seconds(3.0);
        ASSERT_NE(ScoreHandler::instance.get(), nullptr);
        ASSERT_GT(ScoreHandler::instance->highScore, 0);
    }
};

TEST_F(RecordsSurviveTest, TheBestScoreStaysReadableWhenTheDeviceIdentifierFileIsDeleted) {
    finishARun();
    const int best = ScoreHandler::instance->highScore;
    close();
    ASSERT_TRUE(std::filesystem::remove(data / "device-id"));
    open();
    ASSERT_NE(ScoreHandler::instance.get(), nullptr);
    EXPECT_EQ(ScoreHandler::instance->highScore, best);
    EXPECT_TRUE(std::filesystem::exists(data / "device-id"));
}

TEST_F(RecordsSurviveTest, AReadOnlyDataFolderShowsTheStoredRecords) {
    finishARun();
    ShopHandler* shop = ShopHandler::instance.get();
    ASSERT_NE(shop, nullptr);
    auto items = shop->GetShopItems();
    ASSERT_GE(items.size(), 2u);
    ShopItem& vehicle = *items.back();
    shop->UnlockShopItem(vehicle);
    shop->SetShopItemToUse(vehicle);
    const int best = ScoreHandler::instance->highScore;
    const std::int32_t currency = ScoreHandler::instance->specialPoints;
    const std::string bought = engine::StoredSettings::getString("BOUGHTITEMS");
    // A copy taken while the scene is alive: vehicle refers to an item of the scene that close()
    // ends, so it must not be used after that.
    const std::string inUse = vehicle.node().name();
    ASSERT_NE(bought.find(inUse), std::string::npos);
    close();

    // The checks add to a text instead of using ASSERT macros, which need a function returning
    // void. An empty text means that every check held, and otherwise the text names each one that
    // failed.
    const std::string failure = runWithoutWriteAccess(data.path(), [&]() -> std::string {
        open();
        const ScoreHandler* score = ScoreHandler::instance.get();
        std::string problems;
        if (score == nullptr || score->highScore != best || score->specialPoints != currency) {
            problems += "the best score or the currency is not shown; ";
        }
        if (engine::StoredSettings::getString("BOUGHTITEMS") != bought ||
            engine::StoredSettings::getString("SHOPITEMTOUSE") != inUse) {
            problems += "the vehicles are not shown; ";
        }
        if (!engine::StoredSettings::store().isReadOnly()) {
            problems += "the settings are not read-only; ";
        }
        close();
        return problems;
    });
    EXPECT_EQ(failure, "");
}

}  // namespace
