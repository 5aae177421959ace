/*
 * Makes the game's pictures and sounds by name and checks the results against tables of expected
 * sizes and lengths. The generators are registered once for the whole suite, and the tests share
 * one runtime. Exact results are asked for only where they are fixed, such as sizes and repeated
 * pictures; drawn or synthesized content is held to loose limits, such as how much is visible or
 * how loud a sound is. The name lists are checked too, so that each entry leads to a generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ArtTable.h"
#include "Assets/Art/GameArt.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "engine/sdl/audio/AudioClips.h"
#include "engine/sdl/audio/Synth.h"

namespace {

class GameArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        GameArt::registerAll();
        engine::RuntimeOptions options;
        options.logToConsole = false;
        sRuntime = std::make_unique<engine::Runtime>(options);
    }
    // Released here, so the runtime does not live on until static objects are destroyed at exit.
    static void TearDownTestSuite() { sRuntime.reset(); }

    static inline std::unique_ptr<engine::Runtime> sRuntime;
};

TEST_F(GameArtTest, EveryPictureHasItsSizeAndIsDrawn) {
    std::set<std::string> seen;
    for (const PictureCase& c : pictureCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(seen.insert(c.name).second) << "name used twice";
        // An assertion ends the whole test, so after a missing generator the remaining pictures go
        // unchecked; a wrong size only marks a failure and the loop goes on.
        ASSERT_TRUE(engine::Pictures::hasGenerator(c.name));
        const engine::Picture p = engine::Pictures::make(c.name);
        EXPECT_EQ(p.width(), c.width);
        EXPECT_EQ(p.height(), c.height);
        const int all = p.width() * p.height();
        // The low limit of 8 lets faint pixels count as drawn, while the limit of 250 further down
        // counts only nearly solid ones. At least about a fiftieth of the picture must be visible.
        const int visible = p.countOpaque(0, 0, p.width(), p.height(), 8);
        // Something is drawn, and it is not one filled box.
        EXPECT_GT(visible, all / 50);
        // Only the ground, the showroom's floor and the banner strip fill their whole picture.
        const std::set<std::string> opaque = {ArtNames::kGroundTile, ArtNames::kShopFloor,
                                              ArtNames::kBannerStrip};
        if (!opaque.contains(c.name)) {
            EXPECT_LT(p.countOpaque(0, 0, p.width(), p.height(), 250), all);
        }
    }
}

TEST_F(GameArtTest, GroundTileIsOpaqueAndSeamless) {
    const engine::Picture p = engine::Pictures::make(ArtNames::kGroundTile);
    // The edge coordinates below are written for this width.
    ASSERT_EQ(p.width(), 1024);
    EXPECT_EQ(p.countOpaque(0, 0, p.width(), p.height(), 254), p.width() * p.height());
    // Across each wrapping edge neighbours differ no more than neighbours inside do.
    auto difference = [&](int x0, int y0, int x1, int y1) {
        const engine::Color32 a = p.pixel(x0, y0);
        const engine::Color32 b = p.pixel(x1, y1);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    double across = 0.0;
    double inside = 0.0;
    for (int k = 0; k < 1024; ++k) {
        // Each pass compares one pair across the left and right edges and one across the top and
        // bottom. The next line does the same at the middle of the picture, as a measure of its
        // ordinary grain.
        across += difference(1023, k, 0, k) + difference(k, 1023, k, 0);
        inside += difference(511, k, 512, k) + difference(k, 511, k, 512);
    }
    // There are 2048 pairs, so the second term allows 12 levels a pair on top of the factor. If
    // neighbours inside differ by 10 on average, those across the edges may differ by up to 27.
    EXPECT_LT(across, inside * 1.5 + 1024.0 * 2.0 * 12.0);
}

TEST_F(GameArtTest, SameNameSamePicture) {
    const engine::Picture a = engine::Pictures::make(ArtNames::kCarDefault);
    const engine::Picture b = engine::Pictures::make(ArtNames::kCarDefault);
    // A generator must give the same pixels on every call, so any randomness in it has to start
    // from a fixed state.
    EXPECT_EQ(a.pixels(), b.pixels());
    const engine::Picture taxi = engine::Pictures::make(ArtNames::kCarTaxi);
    EXPECT_NE(a.pixels(), taxi.pixels());
}

TEST_F(GameArtTest, LooksAndSpriteListsPointAtPictures) {
    ASSERT_EQ(std::size(ArtNames::kCarLooks), static_cast<std::size_t>(ArtNames::kCarLookCount));
    // The loop uses one index for both lists, so they must be equally long and in the same order.
    ASSERT_EQ(std::size(ArtNames::kShowroomCars), std::size(ArtNames::kCarLooks));
    for (int i = 0; i < ArtNames::kCarLookCount; ++i) {
        EXPECT_TRUE(engine::Pictures::hasGenerator(ArtNames::kCarLooks[i])) << ArtNames::kCarLooks[i];
        // The showroom's picture is the same look, half as fine again.
        const engine::Picture look = engine::Pictures::make(ArtNames::kCarLooks[i]);
        const engine::Picture showroom = engine::Pictures::make(ArtNames::kShowroomCars[i]);
        const engine::Color32 a = look.pixel(48, 100);
        // The same spot at one and a half times the scale: 48 * 1.5 = 72 and 100 * 1.5 = 150. The
        // limit of 60 is a sum over three channels, about 20 for each, which leaves room for finer
        // drawing.
        const engine::Color32 b = showroom.pixel(72, 150);
        EXPECT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 60)
            << ArtNames::kShowroomCars[i];
    }
    ASSERT_EQ(std::size(ArtNames::kExplosionFrames),
              static_cast<std::size_t>(ArtNames::kExplosionFrameCount));
    for (const char* name : ArtNames::kExplosionFrames) {
        EXPECT_TRUE(engine::Pictures::hasGenerator(name)) << name;
    }
    for (const char* name : ArtNames::kTrashSprites) {
        EXPECT_TRUE(engine::Pictures::hasGenerator(name)) << name;
    }
}

// Keeps the first channel of interleaved samples and drops an incomplete last frame: five stereo
// samples give two values, from indices 0 and 2. The clip needs at least one channel, since the
// index advances by that count.
std::vector<float> monoSamples(const engine::AudioClip& clip) {
    std::vector<float> out;
    const auto channels = static_cast<std::size_t>(clip.channels());
    for (std::size_t i = 0; i + channels <= clip.samples().size(); i += channels) {
        out.push_back(clip.samples()[i]);
    }
    return out;
}

TEST_F(GameArtTest, EverySoundHasItsLengthAndStaysInRange) {
    for (const SoundCase& c : soundCases()) {
        SCOPED_TRACE(c.name);
        const auto clip = engine::AudioClips::make(c.name);
        ASSERT_NE(clip, nullptr);
        ASSERT_TRUE(clip->hasSamples());
        EXPECT_NEAR(clip->length(), c.seconds, 0.002f);
        float peak = 0.0f;
        double energy = 0.0;
        for (float s : clip->samples()) {
            // Has to come before the peak: std::max would keep the old peak when given a NaN, and
            // the sample would pass unnoticed.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.2f) << "too quiet";
        // Not clipped flat: few samples sit at the peak.
        std::size_t atPeak = 0;
        for (float s : clip->samples()) {
            atPeak += std::abs(s) >= peak - 1e-6f ? 1 : 0;
        }
        // One sample in a hundred may sit at the peak; the extra 4 keeps the limit usable for very
        // short clips. A clip of 44100 samples must stay below 445.
        EXPECT_LT(atPeak, clip->samples().size() / 100 + 4);
        // The mean square must exceed 1e-4, an effective level of 0.01, so a single loud spike in
        // a long silence is not enough.
        EXPECT_GT(energy / static_cast<double>(clip->samples().size()), 1e-4);
    }
}

// A loop joins without a click: the step from its last sample to its first is no bigger than the
// steps inside it usually are.
TEST_F(GameArtTest, LoopsJoinWithoutAClick) {
    for (const char* name : {ArtNames::kMusicChase, ArtNames::kSoundSiren}) {
        SCOPED_TRACE(name);
        const auto clip = engine::AudioClips::make(name);
        ASSERT_NE(clip, nullptr);
        const std::vector<float> s = monoSamples(*clip);
        ASSERT_GT(s.size(), 1000u);
        std::vector<float> steps;
        for (std::size_t i = 1; i < s.size(); ++i) {
            steps.push_back(std::abs(s[i] - s[i - 1]));
        }
        std::sort(steps.begin(), steps.end());
        // The 99th percentile instead of the largest step, so one sharp jump inside the sound
        // cannot excuse a bad join. With 1000 steps it is the one at index 990.
        const float typical = steps[steps.size() * 99 / 100];
        const float join = std::abs(s.front() - s.back());
        EXPECT_LE(join, typical) << "join " << join << ", 99th percentile step " << typical;
        // The ends are not silence trimmed to zero either: the loop runs through its join.
        float endLevel = 0.0f;
        for (std::size_t i = s.size() - 2000; i < s.size(); ++i) {
            endLevel = std::max(endLevel, std::abs(s[i]));
        }
        // A loop faded to zero at both ends would pass the join check above, yet leave a gap at
        // each repeat.
        EXPECT_GT(endLevel, 0.02f);
    }
}

}  // namespace
