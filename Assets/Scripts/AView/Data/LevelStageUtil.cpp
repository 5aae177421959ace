/*
 * Keeps the fixed table of boss stages and looks rows up by stage number, counted from 1. Both
 * functions are stateless, and get() returns references to constants that last for the whole
 * program.
 */
#include "Assets/Scripts/AView/Data/LevelStageUtil.h"

#include <algorithm>
#include <array>

namespace Assets::Scripts::AView::Data {

namespace {

constexpr std::string_view kSurvive60 = "survive 60 seconds";
constexpr std::string_view kDefeat = "defeat the Boss";

// Row order is the stage number, so the row count must match kFirstStage to kLastStage. The last
// number in a row is dieCoins.
constexpr std::array<LevelStage, 8> kStages{{
    {"PrefabObject/ThisGame/Boss/BoostCarObject", "BoostCarScript", kSurvive60, 60.0f, 15},
    {"PrefabObject/ThisGame/Boss/TankObject", "TankScript", kDefeat, 0.0f, 20},
    {"PrefabObject/ThisGame/Boss/HelicopterObject", "HelicopterScript", kSurvive60, 60.0f, 25},
    {"PrefabObject/ThisGame/Boss/MissileTankObject", "RocketTankScript", kDefeat, 0.0f, 30},
    {"PrefabObject/ThisGame/Boss/SkyLaserObject", "SkyLaserScript", "survive 70 seconds", 70.0f, 35},
    {"PrefabObject/ThisGame/Boss/Tank3Object", "Tank3Script", kDefeat, 0.0f, 40},
    {"PrefabObject/ThisGame/Boss/BomberObject", "BomberScript", "survive 90 seconds", 90.0f, 45},
    {"PrefabObject/ThisGame/Boss/FinalTankObject", "FinalTankScript", kDefeat, 0.0f, 65},
}};

// Its zero count-down makes isSurvival() false; dieCoins is still 10.
constexpr LevelStage kNoStage{"", "", kDefeat, 0.0f, 10};

}  // namespace

const LevelStage& LevelStageUtil::get(std::int32_t pBigLevel) {
    if (pBigLevel < kFirstStage || pBigLevel > kLastStage) {
        return kNoStage;
    }
    // Stage 3 reads index 2, the helicopter row with its 60 seconds.
    return kStages[static_cast<std::size_t>(pBigLevel - kFirstStage)];
}

std::int32_t LevelStageUtil::clampStage(std::int32_t pBigLevel) {
    return std::clamp(pBigLevel, kFirstStage, kLastStage);
}

}  // namespace Assets::Scripts::AView::Data
