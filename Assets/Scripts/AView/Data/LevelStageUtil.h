#pragma once

#include <cstdint>
#include <string_view>

namespace Assets::Scripts::AView::Data {

// One row of the stage table.
struct LevelStage {
    // Resource path of the boss template; empty outside stages 1 to 8.
    std::string_view bossPath;
    // Name of the boss component the template carries.
    std::string_view bossComponent;
    std::string_view goalText;
    // Survival count-down in seconds; 0 for a stage won by defeating the boss.
    float countDownSeconds = 0.0f;
    std::int32_t dieCoins = 0;

    bool isSurvival() const { return countDownSeconds > 0.0f; }
};

// The table of the eight stages.
class LevelStageUtil {
public:
    static constexpr std::int32_t kFirstStage = 1;
    static constexpr std::int32_t kLastStage = 8;

    // The row of a stage; outside 1 to 8: no boss, "defeat the Boss", no count-down.
    static const LevelStage& get(std::int32_t pBigLevel);
    // The stage clamped to 1..8.
    static std::int32_t clampStage(std::int32_t pBigLevel);
};

}  // namespace Assets::Scripts::AView::Data
