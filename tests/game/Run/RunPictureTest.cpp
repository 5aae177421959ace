// A picture of a run in progress: the car among police, coins and road items, with the display.
// RLR_RUN_SCREENSHOT=FILE keeps the picture there.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Assets/Scenes/Prefabs/FieldPrefabs.h"
#include "engine/sdl/Screenshot.h"
#include "tests/game/Run/RunFixture.h"

namespace {

TEST_F(RunFixture, ARunInProgressIsDrawnWithItsDisplay) {
    startRun();
    placeAhead(FieldPrefabs::kPoint, 2.0f);  // taken before the picture: the display shows it
    seconds(1.0);
    ASSERT_NE(car(), nullptr);
    const engine::Vector3 c = car()->transform().position();
    auto at = [&](std::string_view path, float x, float z) {
        engine::Object::instantiate(engine::Resources::loadPrefab(std::string(path)),
                                    c + engine::Vector3(x, 0.0f, z), engine::Quaternion::identity());
    };
    at(FieldPrefabs::kPoint, -1.5f, 3.8f);
    at(FieldPrefabs::kPoint, 0.0f, 5.0f);
    at(FieldPrefabs::kPoint, 1.5f, 6.2f);
    at(FieldPrefabs::kBonus, 3.0f, 2.5f);
    at(FieldPrefabs::kBanana, -3.0f, 1.2f);
    at(FieldPrefabs::kBox, 2.8f, -1.5f);
    at(FieldPrefabs::kBall, -2.7f, 5.2f);
    at(FieldPrefabs::kTrash, 3.3f, 5.6f);
    at(FieldPrefabs::kBomb, -3.3f, -2.2f);
    at(FieldPrefabs::kPolice, -3.0f, -5.0f);
    at(FieldPrefabs::kPolice, 3.2f, -4.6f);
    seconds(0.4);

    const char* kept = std::getenv("RLR_RUN_SCREENSHOT");
    const std::filesystem::path file = kept != nullptr ? std::filesystem::path(kept) : data / "run.png";
    ASSERT_TRUE(engine::renderSceneToPng(file, 540, 960));
    EXPECT_GT(std::filesystem::file_size(file), 50'000u);  // a full picture, not a blank screen
}

}  // namespace
