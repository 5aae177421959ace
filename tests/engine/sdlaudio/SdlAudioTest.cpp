/*
 * Plays sounds through the SDL audio back end without needing a sound card. SdlAudioTest starts a
 * runtime with a chosen SDL driver, collects its log and steps it in frames of 0.1 s; the tests
 * change an AudioSource, step, and then ask SdlAudio what is sounding. The mixed output itself is
 * checked by recording it to a file with SDL's disk driver. SDL takes the driver's name from the
 * environment, so the variable has to be set before startSdlAudio().
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LogType.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/sdl/audio/AudioClips.h"
#include "engine/sdl/audio/SdlAudio.h"
#include "engine/sdl/audio/Synth.h"

namespace engine {
namespace {

class SdlAudioTest : public ::testing::Test {
protected:
    // The process id and the test's name make the folder unique, so test processes running side by
    // side do not share sounds.
    explicit SdlAudioTest(const char* driver = "dummy") {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        mDir = std::filesystem::temp_directory_path() /
               ("rlr-sounds-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mDir);
        RuntimeOptions o;
        o.logToConsole = false;
        // A step is 0.1 s of game time, which the tests use to count how far a clip has come.
        o.frameTime = 0.1;
        o.resourcesDir = mDir;
        runtime = std::make_unique<Runtime>(o);
        // Added before the audio starts, so that a warning from opening the device is caught.
        // Whatever is not a warning goes to errors, plain log lines included, so an empty errors
        // list means neither was logged.
        runtime->logNotifier().logMessageReceived().add(
            [this](const std::string& m, const std::string&, LogType t) {
                (t == LogType::Warning ? warnings : errors).push_back(m);
            });
        audio = &startSdlAudio(*runtime);
    }
    ~SdlAudioTest() override {
        // The runtime goes first, while the lists its log listener writes to still exist; left to
        // the members' own order, warnings and errors would be destroyed before it.
        runtime.reset();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioClips::registerGenerator("Sounds/Beep", nullptr);
        std::filesystem::remove_all(mDir);
    }

    // Play on awake is off, so the source sounds only when the test calls play(). The caller does
    // not own the returned pointer.
    AudioSource* source(std::shared_ptr<AudioClip> clip, bool loop) {
        auto* s = SceneNode::create("Speaker")->addComponent<AudioSource>();
        s->setPlayOnAwake(false);
        s->setClip(std::move(clip));
        s->setLoop(loop);
        return s;
    }
    static std::shared_ptr<AudioClip> beep(float seconds) {
        return AudioClip::create("beep", Synth::tone(Synth::Wave::Square, 880, seconds, {}), 1,
                                 Synth::kSampleRate);
    }

    std::filesystem::path mDir;
    std::unique_ptr<Runtime> runtime;
    SdlAudio* audio = nullptr;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

TEST_F(SdlAudioTest, SourcePlaysAndStopsAtItsClipsEnd) {
    ASSERT_TRUE(audio->isOpen());
    AudioSource* s = source(beep(0.35f), false);
    s->play();
    // The source is looked at only after a step, which gives the audio a frame to follow play().
    runtime->step();
    EXPECT_TRUE(audio->isSounding(*s));
    // With the step above, 0.6 s have passed for a clip of 0.35 s.
    runtime->step(5);  // 0.5 s: past the end
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(audio->isSounding(*s));
    EXPECT_EQ(audio->playingVoices(), 0);
}

TEST_F(SdlAudioTest, LoopingSourceGoesOnUntilStopped) {
    AudioSource* s = source(beep(0.05f), true);
    s->play();
    // 1 s is twenty rounds of the 0.05 s clip.
    runtime->step(10);
    EXPECT_TRUE(audio->isSounding(*s));
    s->stop();
    runtime->step();
    EXPECT_FALSE(audio->isSounding(*s));
}

TEST_F(SdlAudioTest, PlayAgainRestartsWhilePauseAndLoopingDoNot) {
    AudioSource* s = source(beep(1.0f), false);
    s->play();
    runtime->step();
    s->play();  // the next frame: the sound starts over
    runtime->step();
    // One start for each play(), although the first sound had not ended.
    EXPECT_EQ(audio->startCount(), 2u);
    runtime->step(2);
    s->pause();
    runtime->step(3);
    s->unPause();
    runtime->step();
    // Pausing and going on add no start: the voice resumes instead of beginning anew.
    EXPECT_EQ(audio->startCount(), 2u);
    EXPECT_TRUE(audio->isSounding(*s));
    s->pause();
    runtime->step();
    s->play();  // during a pause: from the start
    runtime->step();
    EXPECT_EQ(audio->startCount(), 3u);

    AudioSource* music = source(beep(0.25f), true);
    music->play();
    runtime->step(12);  // wraps several times
    // 1.2 s of a 0.25 s clip is four wraps, yet the count rises by one only, for the play()
    // itself.
    EXPECT_EQ(audio->startCount(), 4u);
}

TEST_F(SdlAudioTest, DisabledSourceAndOneShotsFollowTheState) {
    AudioSource* s = source(beep(5.0f), false);
    s->play();
    // The one-shot sounds beside the source's own clip, hence two voices. Both clips last 5 s, so
    // in two steps neither can end by itself, and the drop to none comes from disabling the
    // source.
    s->playOneShot(beep(5.0f), 0.5f);
    runtime->step();
    EXPECT_EQ(audio->playingVoices(), 2);
    s->setEnabled(false);
    runtime->step();
    EXPECT_EQ(audio->playingVoices(), 0);
}

TEST_F(SdlAudioTest, ClipsFromGeneratorsAndWavFiles) {
    AudioClips::registerGenerator("Sounds/Beep",
                                  [] { return Synth::tone(Synth::Wave::Sine, 440, 0.5f, {}); });
    auto generated = AudioClips::load("Sounds/Beep");
    ASSERT_NE(generated, nullptr);
    EXPECT_NEAR(generated->length(), 0.5f, 0.01f);
    // The second load() gives the same clip object, not an equal copy.
    EXPECT_EQ(AudioClips::load("Sounds/Beep"), generated);

    // A 0.25 s mono 16-bit WAV at 22050 Hz wins over the generator.
    std::filesystem::create_directories(mDir / "Sounds");
    // Integer division gives 5512 frames, 0.25 s to within a frame.
    const std::uint32_t frames = 22050 / 4;
    std::ofstream wav(mDir / "Sounds" / "Beep.wav", std::ios::binary);
    // These write the number's bytes as they lie in memory, which on a little-endian machine is
    // the order WAV uses.
    auto u32 = [&](std::uint32_t v) { wav.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { wav.write(reinterpret_cast<const char*>(&v), 2); };
    wav << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus 2 bytes a frame.
    u32(36 + frames * 2);
    wav << "WAVEfmt ";
    // The format chunk holds 16 bytes: PCM (1), one channel, the rate, bytes per second (22050 * 2
    // = 44100), bytes per frame and bits per sample. These must agree with the samples written
    // below.
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    wav << "data";
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // A square wave with a period of 100 frames. The cast keeps the two's complement bits of
        // -8000, so it reads back as a signed sample.
        u16(static_cast<std::uint16_t>(i % 100 < 50 ? 8000 : -8000));
    }
    // Closing writes out what the stream still buffers; otherwise the clip could be read from a
    // file cut short.
    wav.close();
    // Uses make(), since load() has already given out the generated clip for this name. The length
    // tells the sources apart: 0.25 s from the file, 0.5 s from the generator.
    auto file = AudioClips::make("Sounds/Beep");
    ASSERT_NE(file, nullptr);
    EXPECT_NEAR(file->length(), 0.25f, 0.01f);
    EXPECT_EQ(file->frequency(), Synth::kSampleRate);

    EXPECT_EQ(AudioClips::load("Sounds/Nothing"), nullptr);
    // One error in all, so the loads that succeeded logged none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Sounds/Nothing"), std::string::npos);
}

TEST(SynthTest, EnvelopeShapesTheTone) {
    // The envelope is 0.1 s up to full, 0.1 s down to 0.5, held there, and 0.2 s of release at the
    // end.
    const auto tone = Synth::tone(Synth::Wave::Sine, 440, 1.0f, {0.1f, 0.1f, 0.5f, 0.2f}, 1.0f);
    ASSERT_EQ(tone.size(), static_cast<std::size_t>(Synth::kSampleRate));
    // The largest absolute sample from one time up to another, in seconds. Each window must span a
    // full period of the tone to meet a crest: the shortest, 0.01 s, holds 4.4 periods of 440 Hz.
    auto peak = [&](float from, float to) {
        float p = 0.0f;
        for (auto i = static_cast<std::size_t>(from * Synth::kSampleRate);
             i < static_cast<std::size_t>(to * Synth::kSampleRate); ++i) {
            p = std::max(p, std::abs(tone[i]));
        }
        return p;
    };
    EXPECT_LT(peak(0.0f, 0.02f), 0.25f);           // attack
    EXPECT_NEAR(peak(0.09f, 0.11f), 1.0f, 0.05f);  // top of the attack
    EXPECT_NEAR(peak(0.4f, 0.6f), 0.5f, 0.02f);    // sustain
    // A straight release from 0.5 over 0.2 s is down to 0.025 when 0.01 s is left.
    EXPECT_LT(peak(0.99f, 1.0f), 0.05f);           // released
    EXPECT_TRUE(Synth::tone(Synth::Wave::Noise, 0, -1.0f, {}).empty());
    // Twelve semitones are an octave, which doubles the frequency, so 880 puts note 0 at 440 Hz.
    EXPECT_NEAR(Synth::noteHz(12), 880.0f, 0.01f);
}

// The loudest sample the mixer wrote while a looping tone played for a moment, through SDL's disk
// driver, which records the output.
float recordedPeak(bool mute, float volume, float master) {
    const auto file =
        std::filesystem::temp_directory_path() / ("rlr-mixed-" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
    {
        // The inner block ends the runtime before the recording is read.
        RuntimeOptions o;
        o.logToConsole = false;
        Runtime runtime(o);
        SdlAudio& audio = startSdlAudio(runtime);
        EXPECT_TRUE(audio.isOpen());
        auto* s = SceneNode::create("Speaker")->addComponent<AudioSource>();
        // A square wave at level 0.5 with a flat envelope, so the peak in the recording is 0.5
        // times the gains under test.
        s->setClip(AudioClip::create("tone", Synth::tone(Synth::Wave::Square, 440, 0.5f, {0, 0, 1, 0}, 0.5f),
                                     1, Synth::kSampleRate));
        s->setLoop(true);
        s->setMute(mute);
        s->setVolume(volume);
        AudioRegistry::instance()->setMasterVolume(master);
        s->play();
        runtime.step();
        // SDL's audio thread runs in real time, not in runtime steps, so the test has to wait for
        // it to write.
        SDL_Delay(200);
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    float peak = 0.0f;
    // Reads the recording as 32-bit floats; a sample cut off at the end is passed over.
    for (std::size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
        float v = 0.0f;
        std::memcpy(&v, bytes.data() + i, sizeof(float));
        peak = std::max(peak, std::abs(v));
    }
    // Without this an empty recording would give a peak of 0 and pass for a muted one.
    EXPECT_GT(bytes.size(), 1000u);
    return peak;
}

TEST(SdlAudioMixTest, VolumeMuteAndMasterReachTheOutput) {
    EXPECT_NEAR(recordedPeak(false, 1.0f, 1.0f), 0.5f, 0.05f);
    // The gains multiply: 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(recordedPeak(false, 0.5f, 0.5f), 0.125f, 0.03f);
    EXPECT_EQ(recordedPeak(true, 1.0f, 1.0f), 0.0f);
}

// Hands the fixture a driver name SDL does not know, so that opening the device fails while the
// rest of the set-up stays the same.
class NoSoundDeviceTest : public SdlAudioTest {
protected:
    NoSoundDeviceTest() : SdlAudioTest("no-such-driver") {}
};

TEST_F(NoSoundDeviceTest, RunsSilentlyAfterOneWarning) {
    EXPECT_FALSE(audio->isOpen());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("No sound device"), std::string::npos);
    AudioSource* s = source(beep(0.2f), false);
    s->play();
    runtime->step(3);
    // The source can still be played without a device: it takes no voice and logs no error.
    EXPECT_FALSE(audio->isSounding(*s));
    EXPECT_EQ(audio->playingVoices(), 0);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine
