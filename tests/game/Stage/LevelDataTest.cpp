// The stage counter and the table of the eight stages.
#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/AView/Data/LevelData.h"
#include "Assets/Scripts/AView/Data/LevelStageUtil.h"

namespace {

using Assets::Scripts::AView::Data::LevelData;
using Assets::Scripts::AView::Data::LevelStage;
using Assets::Scripts::AView::Data::LevelStageUtil;

TEST(LevelDataTest, ProgressAdvancesClampsAndStopsWhenSwitchedOff) {
    LevelData level;
    EXPECT_EQ(level.getLevelString(), "1-1");
    level.UpdateByFrame(12.5f);
    // A sub-stage lasts 25 s, so 12.5 s is half of it.
    EXPECT_FLOAT_EQ(level.getPercent(), 50.0f);
    EXPECT_EQ(level.getPercentString(), "50%");

    // A long frame clamps the percent; the seconds keep the surplus until the driver resets them.
    level.UpdateByFrame(40.0f);
    // 12.5 s and 40 s make 52.5 s, which would be 210 percent without the clamp.
    EXPECT_FLOAT_EQ(level.getPercent(), 100.0f);
    level.plus_SubLevel();
    level.resetAccSeconds_Percent();
    EXPECT_EQ(level.getLevelString(), "1-2");
    EXPECT_EQ(level.getPercentString(), "0%");

    level.setIsUpdateByFrame(false);
    level.UpdateByFrame(10.0f);
    // Time that passes while updating is off is dropped, not saved up for later.
    EXPECT_FLOAT_EQ(level.mAccSeconds, 0.0f);
    EXPECT_FLOAT_EQ(level.getPercent(), 0.0f);

    // A boss fight: sub-stage 3 with 999 s spent completes on the first frame, however short.
    level.setIsUpdateByFrame(true);
    level.setLevelDetail(6, 3, 999.0f);
    // Setting the detail stores the seconds only; the percent is worked out by the next
    // UpdateByFrame().
    EXPECT_FLOAT_EQ(level.getPercent(), 0.0f) << "the percent waits for the next frame";
    level.UpdateByFrame(0.001f);
    EXPECT_EQ(level.getPercentString(), "100%");

    // This goes from 6-3 to 6-4. The next big level then starts over at sub-stage 1, giving 7-1.
    level.plus_SubLevel();
    level.goNextBigLevel();
    EXPECT_EQ(level.getLevelString(), "7-1");
    level.resetAll();
    EXPECT_EQ(level.getLevelString(), "1-1");
    EXPECT_FLOAT_EQ(level.mAccSeconds, 0.0f);
    EXPECT_TRUE(level.mIsUpdateByFrame);
}

TEST(LevelDataTest, PercentTextRoundsToTheNearestWholeNumber) {
    struct Case {
        float percent;
        const char* text;
    };
    // The percent is set directly to test the text alone. 62.5 is the telling case: a half goes up
    // to 63, where rounding to the even number would give 62.
    for (const Case& c : {Case{99.6f, "100%"}, Case{0.4f, "0%"}, Case{47.49f, "47%"}, Case{62.5f, "63%"},
                          Case{100.0f, "100%"}}) {
        LevelData level;
        level.mPercent = c.percent;
        EXPECT_EQ(level.getPercentString(), c.text) << c.percent;
    }
}

TEST(LevelDataTest, TheStageTable) {
    struct Case {
        int stage;
        const char* goal;
        float countDown;
        int coins;
        const char* boss;
    };
    // Odd stages are survival stages with a countdown, even ones have a countdown of 0 and end
    // with the boss's defeat. The rows for 0 and 9 lie outside the table and expect a fallback
    // with the boss goal, no countdown and an empty path.
    const Case cases[] = {
        {1, "survive 60 seconds", 60.0f, 15, "PrefabObject/ThisGame/Boss/BoostCarObject"},
        {2, "defeat the Boss", 0.0f, 20, "PrefabObject/ThisGame/Boss/TankObject"},
        {3, "survive 60 seconds", 60.0f, 25, "PrefabObject/ThisGame/Boss/HelicopterObject"},
        {4, "defeat the Boss", 0.0f, 30, "PrefabObject/ThisGame/Boss/MissileTankObject"},
        {5, "survive 70 seconds", 70.0f, 35, "PrefabObject/ThisGame/Boss/SkyLaserObject"},
        {6, "defeat the Boss", 0.0f, 40, "PrefabObject/ThisGame/Boss/Tank3Object"},
        {7, "survive 90 seconds", 90.0f, 45, "PrefabObject/ThisGame/Boss/BomberObject"},
        {8, "defeat the Boss", 0.0f, 65, "PrefabObject/ThisGame/Boss/FinalTankObject"},
        {0, "defeat the Boss", 0.0f, -1, ""},
        {9, "defeat the Boss", 0.0f, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const LevelStage& stage = LevelStageUtil::get(c.stage);
        EXPECT_EQ(stage.goalText, c.goal);
        EXPECT_FLOAT_EQ(stage.countDownSeconds, c.countDown);
        EXPECT_EQ(stage.isSurvival(), c.countDown > 0.0f);
        EXPECT_EQ(stage.bossPath, c.boss);
        // A coin value of -1 marks the rows outside the table, where the amount is left unchecked.
        if (c.coins >= 0) {
            EXPECT_EQ(stage.dieCoins, c.coins);
        }
    }
    // clampStage() moves a number to the nearest stage from 1 to 8, unlike get(), which answers 0
    // and 9 with the fallback and not with stage 1 or 8.
    EXPECT_EQ(LevelStageUtil::clampStage(-3), 1);
    EXPECT_EQ(LevelStageUtil::clampStage(0), 1);
    EXPECT_EQ(LevelStageUtil::clampStage(5), 5);
    EXPECT_EQ(LevelStageUtil::clampStage(12), 8);
}

}  // namespace
