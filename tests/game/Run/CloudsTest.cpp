// The cloud field of the real scene: made about the car on the first frame, carried along in
// jumps; 35,000 clouds take one frame and only those in view are drawn.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "Assets/GameEngine/CloudsSpawner.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scenes/Prefabs/EffectPrefabs.h"
#include "engine/core/LogType.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/Screenshot.h"
#include "tests/game/Run/RunFixture.h"

namespace {

using engine::Vector3;

// Adds to the run fixture a count of the spawner's warnings and a second spawner that tests can
// set up before its first frame. The scene's own field has its own settings, so tests of the
// defaults use the second one.
class CloudsTest : public RunFixture {
protected:
    CloudsTest() {
        // Added once the base fixture is constructed, so only warnings logged from here on are
        // counted, and only those that name CloudsSpawner.
        runtime->logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Warning && message.find("CloudsSpawner") != std::string::npos) {
                    ++mWarnings;
                }
            });
    }
    static CloudsSpawner* sceneClouds() {
        engine::SceneNode* node = engine::SceneNode::find("Clouds");
        return node != nullptr ? node->getComponent<CloudsSpawner>() : nullptr;
    }
    // A spawner of the scene's clouds beside the scene's own.
    static CloudsSpawner* moreClouds() {
        // The clouds are made on the next frame, not here, so a caller can still change the count
        // or the distances before stepping.
        auto* spawner = engine::SceneNode::create("MoreClouds")->addComponent<CloudsSpawner>();
        for (std::string_view path : EffectPrefabs::kClouds) {
            spawner->cloudsList.push_back(engine::Resources::loadPrefab(std::string(path)));
        }
        return spawner;
    }
    // The frame after the move is what lets the spawners compare the car's new place with their
    // own.
    void moveCarTo(const Vector3& pAt) {
        car()->transform().setPosition(pAt);
        runtime->step();
    }

    int mWarnings = 0;
};

TEST_F(CloudsTest, TheCloudFieldLiesJustOverTheGroundAllAboutTheCar) {
    CloudsSpawner* clouds = sceneClouds();
    ASSERT_NE(clouds, nullptr);
    ASSERT_EQ(clouds->lastSpawnedCloudsCompound.size(),
              static_cast<std::size_t>(GameSceneParts::kCloudCount));
    EXPECT_EQ(clouds->node().childCount(), static_cast<std::size_t>(GameSceneParts::kCloudCount));
    const Vector3 carAt = car()->transform().position();
    std::set<std::string> kinds;
    float farthest = 0.0f;
    for (const auto& ref : clouds->lastSpawnedCloudsCompound) {
        ASSERT_TRUE(ref);
        const engine::Transform& cloud = ref->transform();
        ASSERT_NEAR(cloud.position().y, carAt.y + CloudsSpawner::kCloudHeight, 1e-4f);
        ASSERT_LT(Vector3::distance(cloud.forward(), Vector3::down()), 1e-4f) << "lying over the ground";
        // Measured flat over the ground, in x and z only, since the height was checked on its own
        // above.
        farthest = std::max(farthest, std::hypot(cloud.position().x - carAt.x, cloud.position().z - carAt.z));
        kinds.insert(ref->name());
    }
    // The two bounds work together: no cloud lies outside the radius, and at least one lies in its
    // outer tenth, so a field bunched around the car would fail.
    EXPECT_LE(farthest, clouds->cloudsSpawnRadius);
    EXPECT_GT(farthest, clouds->cloudsSpawnRadius * 0.9f);
    EXPECT_EQ(kinds.size(), 3u) << "every template is used";
    // The field jumps before the car nears its edge, wherever the screen reaches.
    EXPECT_GT(clouds->cloudsSpawnRadius - clouds->maxDistanceToSpawnNewClouds, 20.0f * 1.25f);
}

// A field of the clouds' own defaults beside the scene's.
TEST_F(CloudsTest, TheCompoundJumpsToTheCarOnlyOnceItIsMoreThanFiveHundredUnitsAway) {
    CloudsSpawner* clouds = moreClouds();
    // Set before the first frame, when the clouds are made; 200 are enough here, as only the jumps
    // matter.
    clouds->numberOfCloudsToSpawnEachTime = 200;
    runtime->step();
    ASSERT_FLOAT_EQ(clouds->maxDistanceToSpawnNewClouds, 500.0f);
    const Vector3 start = clouds->transform().position();
    const Vector3 firstCloud = clouds->lastSpawnedCloudsCompound.front()->transform().position();
    moveCarTo(start + Vector3(0.0f, 0.0f, 499.0f));
    EXPECT_EQ(clouds->transform().position(), start) << "499 units: the clouds stay";
    // Both moves are measured from start, so this is 501 units from the field and not 2 units from
    // the last place.
    moveCarTo(start + Vector3(0.0f, 0.0f, 501.0f));
    const Vector3 jumped = clouds->transform().position();
    EXPECT_LT(Vector3::distance(jumped, car()->transform().position()), 1e-3f) << "501 units: they jump";
    // One cloud's shift stands for the field: the clouds are children of the spawner, so they move
    // by as much as it does.
    const Vector3 shift = clouds->lastSpawnedCloudsCompound.front()->transform().position() - firstCloud;
    EXPECT_LT(Vector3::distance(shift, jumped - start), 1e-2f) << "the whole compound moves";
    // Counted from where it jumped, not from the start.
    moveCarTo(jumped + Vector3(300.0f, 0.0f, 399.0f));
    // The distance is a straight line over both axes: 300 and 399 give about 499.2, so the field
    // stays, while 300 and 401 give about 500.8 and it jumps.
    EXPECT_EQ(clouds->transform().position(), jumped);
    moveCarTo(jumped + Vector3(300.0f, 0.0f, 401.0f));
    EXPECT_LT(Vector3::distance(clouds->transform().position(), car()->transform().position()), 1e-3f);
}

TEST_F(CloudsTest, WithoutTemplatesNothingIsMadeAndOneWarningSaysSo) {
    auto* spawner = engine::SceneNode::create("NoClouds")->addComponent<CloudsSpawner>();
    // An empty entry makes the list non-empty without giving a template, and must be treated like
    // no templates at all.
    spawner->cloudsList.push_back(nullptr);
    // Three frames, so that a warning repeated each frame would be counted as 3.
    runtime->step(3);
    EXPECT_EQ(spawner->node().childCount(), 0u);
    EXPECT_TRUE(spawner->lastSpawnedCloudsCompound.empty());
    EXPECT_EQ(mWarnings, 1);
}

TEST_F(CloudsTest, ThirtyFiveThousandCloudsTakeOneFrameAndOnlyThoseInViewAreDrawn) {
    CloudsSpawner* spawner = moreClouds();
    ASSERT_EQ(spawner->numberOfCloudsToSpawnEachTime, 35000);
    runtime->step();
    ASSERT_EQ(spawner->node().childCount(), 35000u);
    // Visibility comes from drawing, so frames are run after the clouds were made before it is
    // read.
    runtime->step(2);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The camera looks straight down: its view across the field.
    const Vector3 eye = camera->transform().position();
    // The orthographic size is half the view's height, here along z; times the aspect it gives
    // half the width. A size of 20 at 540 by 960 would give 11.25 to each side.
    const float halfZ = camera->orthographicSize();
    const float halfX = halfZ * camera->aspect();
    int visible = 0;
    for (const auto& ref : spawner->lastSpawnedCloudsCompound) {
        const auto* renderer = ref->getComponent<engine::SpriteRenderer>();
        const engine::Bounds box = renderer->bounds();
        // A cloud counts as in view as soon as its box overlaps the view, even if its middle lies
        // outside. Height is left out because the camera looks straight down.
        const bool inView = box.max().x >= eye.x - halfX && box.min().x <= eye.x + halfX &&
                            box.max().z >= eye.z - halfZ && box.min().z <= eye.z + halfZ;
        // Checked both ways: a cloud in view must be drawn, and one out of view must not be.
        ASSERT_EQ(renderer->isVisible(), inView) << ref->transform().position().toString();
        visible += inView ? 1 : 0;
    }
    // At least one visible cloud is needed, or the loop would also pass with nothing drawn at all.
    EXPECT_GT(visible, 0);
    EXPECT_LT(visible, 100);
}

// A picture of a run under the cloud field. RLR_CLOUD_SCREENSHOT=FILE keeps it there.
TEST_F(CloudsTest, ARunUnderTheCloudFieldIsDrawn) {
    startRun();
    CloudsSpawner* clouds = sceneClouds();
    ASSERT_NE(clouds, nullptr);
    auto inView = [&] {
        int n = 0;
        for (const auto& cloud : clouds->lastSpawnedCloudsCompound) {
            n += cloud->getComponent<engine::SpriteRenderer>()->isVisible() ? 1 : 0;
        }
        return n;
    };
    // Driving on until clouds pass over the car.
    const double end = engine::Time::time() + 60.0;
    while (inView() < 2 && engine::Time::time() < end) {
        // The shield is taken anew each frame to keep the run going, since car() has to stay
        // non-null for the whole drive.
        car()->eatShield();
        runtime->step();
    }
    ASSERT_GE(inView(), 2);
    const char* kept = std::getenv("RLR_CLOUD_SCREENSHOT");
    const std::filesystem::path file =
        kept != nullptr ? std::filesystem::path(kept) : data.path() / "clouds.png";
    ASSERT_TRUE(engine::renderSceneToPng(file, 540, 960));
    // A blank picture of this size compresses to far less than 50,000 bytes, so the size shows
    // that something was drawn.
    EXPECT_GT(std::filesystem::file_size(file), 50'000u);
}

}  // namespace
