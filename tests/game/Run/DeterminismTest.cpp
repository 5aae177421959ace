// A seeded run of the real scene repeats exactly.
#include <string>

#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/core/SceneDigest.h"
#include "tests/game/Run/RunFixture.h"

namespace {

// 40 s of a run from the menu, steered by a fixed pattern of the arrow keys through the police's
// release, in a fresh runtime over a fresh data folder: the scene's digest, the score and the lives
// at the end.
TEST_F(RunFixture, ASeededScriptedRunEndsInTheSameStateTwice) {
    const auto scripted = [&] {
        startRun();
        const engine::KeyCode keys[] = {engine::KeyCode::LeftArrow, engine::KeyCode::None,
                                        engine::KeyCode::RightArrow, engine::KeyCode::RightArrow,
                                        engine::KeyCode::None};
        for (int i = 0; i < 40; ++i) {
            const engine::KeyCode key = keys[i % 5];
            if (key != engine::KeyCode::None) {
                input->pressKey(key);
            }
            runtime->step(24 + i % 7);
            if (key != engine::KeyCode::None) {
                input->releaseKey(key);
            }
            runtime->step(36 - i % 7);
        }
        const ScoreHandler* score = ScoreHandler::instance.get();
        return std::to_string(engine::sceneDigest()) + " score " + std::to_string(score ? score->score : -1) +
               " lives " + std::to_string(car() != nullptr ? car()->getLifeCount() : 0);
    };
    const std::string first = scripted();
    freshInstall();
    open();
    EXPECT_EQ(scripted(), first);
}

}  // namespace
