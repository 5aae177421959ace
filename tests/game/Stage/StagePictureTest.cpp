// A picture of a survival stage's countdown: the boss phase of stage 1 with the goal, the
// countdown and police closing in. RLR_COUNTDOWN_SCREENSHOT=FILE keeps the picture there.
#include <cstdlib>
#include <filesystem>

#include "engine/sdl/Screenshot.h"
#include "tests/game/Stage/StageFixture.h"

namespace {

TEST_F(StageFixture, ASurvivalCountdownIsDrawnWithItsGoal) {
    startRun();
    ASSERT_TRUE(driveUntilLevel("1-4", 76.0));
    drive(1.7);  // the goal near its brightest
    ASSERT_TRUE(isShown(display()->mTextTime));
    ASSERT_TRUE(isShown(display()->P_TextWarning));

    const char* kept = std::getenv("RLR_COUNTDOWN_SCREENSHOT");
    const std::filesystem::path file = kept != nullptr ? std::filesystem::path(kept) : data / "countdown.png";
    ASSERT_TRUE(engine::renderSceneToPng(file, 540, 960));
    EXPECT_GT(std::filesystem::file_size(file), 50'000u);  // a full picture, not a blank screen
}

}  // namespace
