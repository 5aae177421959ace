/*
 * Records 120 frames of a scripted walk, replays them and checks that position, stored settings
 * and frame count come out as they did live. The walker mixes held keys with random jitter and
 * writes a setting, so a replay matches only if events, seed and settings are all put back. The
 * fixture hands the recorder hooks for the seed, and each runtime step then runs one frame, live
 * or replayed.
 */
#include "engine/input/InputRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/storage/StoredSettings.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Walks by the arrow keys with a jitter from the seeded source, and notes in the stored settings the
// frame it first went past x = 1.
class Walker : public Behaviour {
    ENGINE_CLONEABLE(Walker)
public:
    Walker() = default;
    Walker(const Walker& other) = default;
    // Static, so the seed hook can reset it with no walker at hand and it lives on when the scene
    // loads again.
    static inline std::mt19937_64 sRandom;

protected:
    void onUpdate() override {
        std::uniform_real_distribution<float> jitter(-0.01f, 0.01f);
        Vector3 at = transform().localPosition();
        // One draw per update, key held or not, so the n-th update after seeding gets the same
        // jitter again.
        at.x += Input::getAxis("Horizontal") * 2.0f * Time::deltaTime() + jitter(sRandom);
        transform().setLocalPosition(at);
        // The guard keeps the first crossing. A replay that started with the key left over would
        // never write it.
        if (at.x > 1.0f && !StoredSettings::hasKey("Past")) {
            StoredSettings::setInt("Past", static_cast<int>(Time::frameCount()));
        }
    }
};

class InputRecorderTest : public ::testing::Test {
protected:
    InputRecorderTest() : runtime(options()), input(*Input::script()), recorder(*InputRecorder::instance()) {
        recorder.setSeedHooks([] { return 99u; }, [](std::uint64_t pSeed) { Walker::sRandom.seed(pSeed); });
        SceneManager::registerScene("Test/Walk", [] { SceneNode::create("Walker")->addComponent<Walker>(); });
    }
    RuntimeOptions options() const {
        RuntimeOptions o;
        o.logToConsole = false;
        o.dataDir = data.path();
        return o;
    }
    static float walked() { return SceneNode::find("Walker")->transform().localPosition().x; }

    // Declared before the runtime, since options() reads its path while the runtime is being
    // built. The two references come last because they are fetched from the running runtime.
    TempFolder data;
    Runtime runtime;
    InputState& input;
    InputRecorder& recorder;
};

TEST_F(InputRecorderTest, AReplayPlaysTheSessionAgainOverTheSettingsOfItsStartAndEndsInItsState) {
    EXPECT_FALSE(recorder.requestReplay(0, 1)) << "nothing recorded before a scene load";
    SceneManager::loadScene("Test/Walk");
    for (int frame = 0; frame < 120; ++frame) {
        // Right is held for frames 5 to 29 of each 40, so it is up again when the recording ends.
        if (frame % 40 == 5) {
            input.pressKey(KeyCode::RightArrow);
        } else if (frame % 40 == 30) {
            input.releaseKey(KeyCode::RightArrow);
        }
        runtime.step();
    }
    ASSERT_EQ(recorder.recordedFrames(), 120u);
    const float end = walked();
    ASSERT_TRUE(StoredSettings::hasKey("Past"));
    const int past = StoredSettings::getInt("Past");

    ASSERT_TRUE(recorder.requestReplay(60, 90));
    EXPECT_FALSE(recorder.requestReplay(0, 1)) << "one at a time";
    runtime.step();  // the frame it was asked in, recorded; the scene loads again at its end
    ASSERT_TRUE(recorder.isPlaying());
    EXPECT_FALSE(StoredSettings::hasKey("Past")) << "the settings as they were when the log began";
    EXPECT_FLOAT_EQ(walked(), 0.0f);
    input.pressKey(KeyCode::LeftArrow);  // the devices' own input is left out while it plays
    int shown = 0;
    // The limit of 200 ends the loop even if the replay does not. The frames shown are those from
    // 60 up to 90, which makes 30.
    for (int frame = 0; frame < 200 && recorder.isPlaying(); ++frame) {
        shown += recorder.isShowingFrame() ? 1 : 0;
        runtime.step();
    }
    ASSERT_FALSE(recorder.isPlaying());
    EXPECT_EQ(shown, 30);
    ASSERT_TRUE(recorder.lastReplayMatched().has_value());
    EXPECT_TRUE(*recorder.lastReplayMatched());
    // No key is held in the extra frame, so it adds at most 0.01 of jitter; the other 0.001 is for
    // rounding.
    EXPECT_NEAR(walked(), end, 0.011f) << "where the session was, one jitter of the frame it was asked in on";
    EXPECT_EQ(StoredSettings::getInt("Past"), past) << "the file's settings again";
    EXPECT_EQ(recorder.recordedFrames(), 121u);
    runtime.step();
    EXPECT_EQ(recorder.recordedFrames(), 122u) << "the live session records on";
}

}  // namespace
}  // namespace engine
