/*
 * Drives audio sources through a runtime frame by frame and checks when they play, where they
 * stand in the clip and how loud they are. A position moves only while mRuntime steps, by 0.125 s
 * times the pitch, so a number of steps maps to an exact time and 8 steps make the 1 s clip. The
 * registry tests use the same sources but look at which of them are enabled and in what order. The
 * clip test at the end needs no runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

// Frames of 1/8 s (exact in binary), sources without playOnAwake and a clip of 1 s.
class AudioSourceTest : public ::testing::Test {
protected:
    // The listener writes into mLog through this, so it is added in the body, when all members
    // have been built.
    AudioSourceTest() : mRuntime(makeOptions()) {
        mRuntime.logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, LogType) { mLog.push_back(message); });
    }

    static RuntimeOptions makeOptions() {
        RuntimeOptions options;
        options.logToConsole = false;
        options.frameTime = 0.125;
        return options;
    }

    AudioSource* source(bool loop = false) {
        auto* s = SceneNode::create("Sound")->addComponent<AudioSource>();
        s->setPlayOnAwake(false);
        s->setClip(mClip);
        s->setLoop(loop);
        return s;
    }

    Runtime mRuntime;
    std::vector<std::string> mLog;
    std::shared_ptr<AudioClip> mClip = AudioClip::create("Point", 1.0f);
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInUnscaledTime) {
    AudioSource* s = source();
    EXPECT_FALSE(s->isPlaying());
    s->play();
    EXPECT_TRUE(s->isPlaying());
    mRuntime.step(7);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.875f);
    mRuntime.step();
    EXPECT_FALSE(s->isPlaying()) << "1 s has passed";

    // A paused game (time scale 0) does not hold the sound.
    Time::setTimeScale(0.0f);
    s->play();
    mRuntime.step(8);
    EXPECT_FALSE(s->isPlaying());

    // Pitch 2 plays the second in half a second; a muted source still plays.
    s->setPitch(2.0f);
    s->setMute(true);
    s->play();
    // 3 frames at pitch 2 cover 3 * 0.125 * 2 = 0.75 s of the clip; the fourth reaches 1 s.
    mRuntime.step(3);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.0f);
    mRuntime.step();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourceStaysPlayingUntilStopped) {
    AudioSource* s = source(true);
    s->play();
    mRuntime.step(20);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.5f) << "2.5 s into a 1 s loop";
    s->setLoop(false);
    // From 0.5 s, 3 more frames lead to 0.875 s, still inside the round; the fourth reaches 1 s,
    // and with the loop off that ends it.
    mRuntime.step(3);
    EXPECT_TRUE(s->isPlaying());
    mRuntime.step();
    EXPECT_FALSE(s->isPlaying()) << "the last round ends at the clip's end";

    s->setLoop(true);
    s->play();
    mRuntime.step(2);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndDisablingStops) {
    AudioSource* s = source();
    s->play();
    mRuntime.step(4);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // 40 frames are 5 s, far more than the 0.5 s the clip has left, so an unchanged position shows
    // that the pause really holds it.
    mRuntime.step(40);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    s->unPause();
    mRuntime.step(3);
    EXPECT_TRUE(s->isPlaying());
    mRuntime.step();
    EXPECT_FALSE(s->isPlaying());

    s->play();
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->setPlayOnAwake(true);
    s->setEnabled(true);
    EXPECT_TRUE(s->isPlaying()) << "playOnAwake plays on enable";
    s->setClip(AudioClip::create("Other", 3.0f));
    EXPECT_FALSE(s->isPlaying()) << "a new clip stops the old one";
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClip) {
    AudioSource* s = source();
    // "Click" lasts 2 frames and mClip 8, so the count falls to 1 after 2 steps and to 0 after 6
    // more.
    s->playOneShot(AudioClip::create("Click", 0.25f), 0.5f);
    s->playOneShot(mClip);
    EXPECT_FALSE(s->isPlaying()) << "one-shots leave the clip alone";
    EXPECT_EQ(s->oneShotCount(), 2u);
    mRuntime.step(2);
    EXPECT_EQ(s->oneShotCount(), 1u);
    mRuntime.step(6);
    EXPECT_EQ(s->oneShotCount(), 0u);

    s->playOneShot(mClip);
    s->stop();
    EXPECT_EQ(s->oneShotCount(), 0u);
    // A null clip adds one log line; a total of 1 also shows that nothing earlier in this test was
    // logged.
    s->playOneShot(nullptr);
    EXPECT_EQ(mLog.size(), 1u);
}

TEST_F(AudioSourceTest, MasterVolumeAndTheRegistry) {
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::setVolume(0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    // Volumes are held between 0 and 1: 1.5 becomes 1 here, and -1 becomes 0 on the source below.
    AudioListener::setVolume(1.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);

    AudioSource* a = source();
    AudioSource* b = source();
    a->setVolume(-1.0f);
    EXPECT_FLOAT_EQ(a->volume(), 0.0f);
    EXPECT_EQ(AudioRegistry::find()->sources(), (std::vector<AudioSource*>{a, b}));
    a->node().setActive(false);
    EXPECT_EQ(AudioRegistry::find()->sources(), (std::vector<AudioSource*>{b}));
}

// Many sources going and coming: the registry keeps the order they were enabled in, through the
// gathering of removed slots, destruction and enabling twice.
TEST_F(AudioSourceTest, RegistryKeepsOrderThroughManyChanges) {
    std::vector<AudioSource*> all;
    for (int i = 0; i < 60; ++i) {
        all.push_back(source());
    }
    std::vector<AudioSource*> expected;
    for (int i = 0; i < 60; ++i) {
        // Two ways of leaving the registry are mixed: 20 sources are disabled, 6 have their node
        // deactivated (7, 14, 28, 35, 49, 56), and 34 stay.
        if (i % 3 == 0) {
            all[i]->setEnabled(false);
        } else if (i % 7 == 0) {
            all[i]->node().setActive(false);
        } else {
            expected.push_back(all[i]);
        }
    }
    EXPECT_EQ(AudioRegistry::find()->sources(), expected);
    Object::destroyImmediate(&all[1]->node());
    // all[1] points to a destroyed source from here on; only the pointer value is compared, and it
    // must not be followed.
    std::erase(expected, all[1]);
    // all[3] was disabled in the loop, so it joins anew at the end of the order, and the second
    // call must not add it twice.
    all[3]->setEnabled(true);
    all[3]->setEnabled(true);
    expected.push_back(all[3]);
    EXPECT_EQ(AudioRegistry::find()->sources(), expected);
    for (AudioSource* s : expected) {
        s->setEnabled(false);
    }
    EXPECT_TRUE(AudioRegistry::find()->sources().empty());
    all[0]->setEnabled(true);
    EXPECT_EQ(AudioRegistry::find()->sources(), (std::vector<AudioSource*>{all[0]}));
}

TEST(AudioClipTest, LengthFromSamplesAndRefusedInput) {
    // 88201 samples in 2 channels make 44100 whole frames with one sample left over; at 44100
    // frames per second they last 1 s.
    auto clip = AudioClip::create("Tone", std::vector<float>(44100 * 2 + 1, 0.0f), 2, 44100);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(clip->sampleFrames(), 44100u);
    EXPECT_EQ(clip->samples().size(), 88200u) << "a broken last frame is dropped";
    EXPECT_FLOAT_EQ(AudioClip::create("Bad", std::vector<float>(10), 0, 44100)->length(), 0.0f);
    EXPECT_FLOAT_EQ(AudioClip::create("Bad", -2.0f)->length(), 0.0f);
}

}  // namespace
}  // namespace engine::test
