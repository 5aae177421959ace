/*
 * Checks by pixel colour where the banner strip is drawn and when it is not. One test renders a
 * headless scene to PNG files and reads them back through Png; the other steps a runtime with a
 * window and reads its pixels. Both go through showBanner(), then change the AdBannerService and
 * draw again, since a change shows only in the next picture. The sample points lie on the strip's
 * edges, so a strip one pixel off fails.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color32.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Screenshot.h"
#include "engine/services/AdBannerService.h"
#include "tests/engine/sdl/SdlFixture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

const Color32 kStrip(31, 35, 38, 255);
const Color32 kBorder(95, 107, 115, 255);
const Color32 kBadge(242, 183, 5, 255);
const Color32 kBlack(0, 0, 0, 255);

// Needs a running runtime, since current() gives null without one. The banner is created before
// its ad is loaded, and is drawn only after both.
void showBanner(AdPosition pPosition = AdPosition::Bottom) {
    AdBannerService* ads = AdBannerService::current();
    ads->createBanner("unit", AdSize::anchoredAdaptivePortrait(AdSize::kFullWidth), pPosition);
    ads->loadAd();
}

// A PNG read back as RGBA pixels, origin at the top left.
class Png {
public:
    explicit Png(const std::filesystem::path& pFile) {
        if (SDL_Surface* loaded = IMG_Load(pFile.string().c_str())) {
            // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, the order at()
            // reads.
            mSurface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface takes null, so a file that did not load needs no case of its own.
    ~Png() { SDL_FreeSurface(mSurface); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool ok() const { return mSurface != nullptr; }
    // Call only when ok() holds and with a point inside the picture; neither is checked. Rows are
    // pitch bytes apart, which may be more than width * 4. Alpha is given as 255 whatever the file
    // holds.
    Color32 at(int x, int y) const {
        const auto* p = static_cast<const std::uint8_t*>(mSurface->pixels) + y * mSurface->pitch + x * 4;
        return Color32(p[0], p[1], p[2], 255);
    }

private:
    SDL_Surface* mSurface = nullptr;
};

TEST(AdBannerDrawerTest, HeadlessScreenshotShowsTheStripOnlyWhileShown) {
    RuntimeOptions options;
    options.logToConsole = false;
    Runtime runtime(options);
    TempFolder folder;
    const int w = Screen::width();
    const int h = Screen::height();
    showBanner();
    const int top = h - AdBannerService::current()->heightInPixels();  // 960 - 84
    ASSERT_EQ(top, 876);
    ASSERT_TRUE(renderSceneToPng(folder / "shown.png", w, h));
    {
        Png png(folder / "shown.png");
        ASSERT_TRUE(png.ok());
        EXPECT_TRUE(test::near(png.at(w - 10, h - 10), kStrip));
        // The border is the strip's first row, and the next check finds it in the last column too;
        // one row higher the scene's black must be untouched.
        EXPECT_TRUE(test::near(png.at(w / 4, top), kBorder));
        EXPECT_TRUE(test::near(png.at(w - 1, h - 40), kBorder));
        EXPECT_TRUE(test::near(png.at(w / 4, top - 1), kBlack));
        EXPECT_TRUE(test::near(png.at(4, top + 4), kBadge));
        // "Advertisement" across the middle.
        int lettering = 0;
        for (int x = w / 3; x < 2 * w / 3; ++x) {
            // Row 42 is the middle of the 84-pixel strip. Pixels more than 20 away from the
            // strip's colour count as lettering, so the test does not depend on the letters' exact
            // shapes.
            lettering += test::near(png.at(x, top + 42), kStrip, 20) ? 0 : 1;
        }
        EXPECT_GT(lettering, 10);
    }

    AdBannerService::current()->hide();
    ASSERT_TRUE(renderSceneToPng(folder / "hidden.png", w, h));
    Png hidden(folder / "hidden.png");
    ASSERT_TRUE(hidden.ok());
    EXPECT_TRUE(test::near(hidden.at(w - 10, h - 10), kBlack));
    EXPECT_TRUE(test::near(hidden.at(4, top + 4), kBlack));
}

class AdBannerWindowTest : public test::SdlFixture {};

TEST_F(AdBannerWindowTest, TheWindowDrawsTheStripOverTheSceneAtItsPosition) {
    // 100 x 200 pixels at 160 dpi: 50 dp, capped at 15 % of the height, 30 pixels.
    square(0.5f, -3.5f, Color::red());  // pixels 50 to 70 across, 160 to 180 down
    showBanner();
    mRuntime.step(1);
    // The strip covers rows 170 to 199, so its top edge crosses the red square: row 170 is border,
    // row 169 still the square.
    EXPECT_TRUE(test::near(pixel(95, 185), kStrip));
    EXPECT_TRUE(test::near(pixel(60, 170), kBorder));
    EXPECT_TRUE(test::near(pixel(60, 169), Color32(255, 0, 0, 255)));

    AdBannerService::current()->hide();
    mRuntime.step(1);
    EXPECT_TRUE(test::near(pixel(95, 185), kBlack));
    // Row 175 lay under the strip; the square shows there again, so the scene was drawn anew.
    EXPECT_TRUE(test::near(pixel(60, 175), Color32(255, 0, 0, 255)));

    // Moved while hidden, the banner comes back at the top without another loadAd().
    AdBannerService::current()->setPosition(AdPosition::Top);
    AdBannerService::current()->show();
    mRuntime.step(1);
    EXPECT_TRUE(test::near(pixel(95, 15), kStrip));
    EXPECT_TRUE(test::near(pixel(95, 185), kBlack));

    // House ads: the app draws the strip, the platform leaves it to the scene.
    AdBannerService::current()->setHouseAds(true);
    mRuntime.step(1);
    EXPECT_TRUE(test::near(pixel(95, 15), kBlack));
    // The service still counts the banner as shown: with house ads only the drawing stops.
    EXPECT_TRUE(AdBannerService::current()->isShown());
}

}  // namespace
}  // namespace engine
