/*
 * Checks how the game's picture is fitted into a window and how frames are saved as PNG. The
 * fitting functions are first tested alone with plain numbers, then through real backends whose
 * windows differ from the game's 100 x 200 screen. Those fixtures build their options in static
 * functions because the base fixture starts the runtime in its constructor, so the options must be
 * complete before it. The screenshot tests read the written file back through SDL_image and
 * compare its pixels with the scene.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "engine/render/Screen.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/Screenshot.h"
#include "tests/engine/sdl/SdlFixture.h"

namespace engine::test {
namespace {

TEST(LetterboxTest, KeepsTheGameShapeWithBars) {
    struct Case {
        int outW, outH, gameW, gameH;
        PixelRect expected;
    };
    // In the wide case the full height is used and the width is 1080 * 540 / 960 = 607.5, rounded
    // to 608. The rest is shared by two bars of (1920 - 608) / 2 = 656. A zero on either side must
    // not end in a division by zero.
    const Case cases[] = {
        {540, 960, 540, 960, {0, 0, 540, 960}},       // same shape: no bars
        {1080, 1920, 540, 960, {0, 0, 1080, 1920}},   // HiDPI: real pixels
        {1920, 1080, 540, 960, {656, 0, 608, 1080}},  // wide: bars left and right
        {540, 1200, 540, 960, {0, 120, 540, 960}},    // tall: bars top and bottom
        {0, 0, 540, 960, {0, 0, 0, 0}},               // no output
        {300, 200, 0, 960, {0, 0, 300, 200}},         // no game shape: the whole output
    };
    for (const Case& c : cases) {
        const PixelRect r = letterbox(c.outW, c.outH, c.gameW, c.gameH);
        EXPECT_EQ(r.x, c.expected.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.y, c.expected.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.w, c.expected.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.h, c.expected.h) << c.outW << "x" << c.outH;
    }
}

TEST(LetterboxTest, ARangeOfShapesFillsTheOutputAndBarsOnlyBeyondIt) {
    struct Case {
        int outW, outH;
        double narrowest, widest;
        PixelRect expected;
    };
    // Beyond the range the nearest limit sets the shape: 1080 * 2.4 = 2592 wide leaves bars of
    // (3840 - 2592) / 2 = 624. On the narrow side, 400 / 0.5 = 800 high leaves (1000 - 800) / 2 =
    // 100.
    const Case cases[] = {
        {1920, 1080, 0.45, 2.4, {0, 0, 1920, 1080}},    // landscape inside the range: whole
        {540, 960, 0.45, 2.4, {0, 0, 540, 960}},        // portrait inside the range: whole
        {3840, 1080, 0.45, 2.4, {624, 0, 2592, 1080}},  // wider than the widest: side bars
        {400, 1000, 0.5, 2.0, {0, 100, 400, 800}},      // narrower than the narrowest: top and bottom
        {300, 200, 0.0, 2.0, {0, 0, 300, 200}},         // no range: the whole output
        {300, 200, 2.0, 1.0, {0, 0, 300, 200}},         // a range upside down: the whole output
    };
    for (const Case& c : cases) {
        const PixelRect r = fitAspectRange(c.outW, c.outH, c.narrowest, c.widest);
        EXPECT_EQ(r.x, c.expected.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.y, c.expected.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.w, c.expected.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.h, c.expected.h) << c.outW << "x" << c.outH;
    }
}

// A 300 x 200 window around the 100 x 200 game. The fixture sets the game size itself but leaves
// the window size as given here.
class WideWindowTest : public SdlFixture {
protected:
    static SdlOptions wide() {
        SdlOptions o;
        o.windowWidth = 300;
        o.windowHeight = 200;
        return o;
    }
    WideWindowTest() : SdlFixture(wide()) {}
};

TEST_F(WideWindowTest, GameKeepsItsShapeBetweenBars) {
    // Blue sets the game's background apart from the black bars, so a camera that cleared the
    // whole window would show.
    mCamera->setBackgroundColor(Color::blue());
    square(0.0f, 0.0f, Color::red());
    mRuntime.step(1);
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    // (300 - 100) / 2 = 100, so the game covers columns 100 to 199. Pixels are read in window
    // coordinates: the game's centre, column 50, is at 150.
    EXPECT_EQ(backend().gameRect().x, 100);
    const Color32 bar(0, 0, 0, 255);
    EXPECT_TRUE(near(pixel(50, 100), bar));
    EXPECT_TRUE(near(pixel(250, 100), bar));
    EXPECT_TRUE(near(pixel(105, 5), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(near(pixel(150, 100), Color32(255, 0, 0, 255)));
}

// The same window, but with a range of shapes allowed. Its shape, 300 / 200 = 1.5, lies between
// 0.45 and 2.4, so no bars are needed.
class ShapeRangeWindowTest : public SdlFixture {
protected:
    static SdlOptions wideWithRange() {
        SdlOptions o;
        o.windowWidth = 300;
        o.windowHeight = 200;
        o.narrowestAspect = 0.45;
        o.widestAspect = 2.4;
        return o;
    }
    ShapeRangeWindowTest() : SdlFixture(wideWithRange()) {}
};

TEST_F(ShapeRangeWindowTest, AGameOfManyShapesFillsTheWholeWindow) {
    mCamera->setBackgroundColor(Color::blue());
    mRuntime.step(1);
    // The screen takes the window's size here, not the 100 x 200 the fixture asks for.
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 200);
    EXPECT_EQ(backend().gameRect().x, 0);
    EXPECT_EQ(backend().gameRect().w, 300);
    EXPECT_TRUE(near(pixel(2, 100), Color32(0, 0, 255, 255))) << "no bars";
    EXPECT_TRUE(near(pixel(297, 100), Color32(0, 0, 255, 255))) << "no bars";
}

class ScreenshotTest : public SdlFixture {
protected:
    static SdlOptions withShot(const std::filesystem::path& path) {
        SdlOptions o;
        o.screenshotPath = path;
        o.screenshotFrame = 3;
        return o;
    }
    // The path is needed before the base fixture exists, which works because both helpers are
    // static and touch no member.
    ScreenshotTest() : SdlFixture(withShot(dir() / "shot.png")) {}
    ~ScreenshotTest() override { std::filesystem::remove_all(dir()); }
    // The name holds the process id, so test processes running side by side do not share a folder.
    // The path is fixed once, but the folder is created on every call, since the destructor
    // removes it after each test.
    static std::filesystem::path dir() {
        static const std::filesystem::path d =
            std::filesystem::temp_directory_path() / ("rlr-shot-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }
    static Color32 pngPixel(SDL_Surface* s, int x, int y) {
        // A PNG may load in another pixel layout, so it is converted first. On a little-endian
        // machine ABGR8888 lies in memory as the bytes r, g, b, a. Rows are stepped by pitch,
        // which can be more than width * 4.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        const Color32 c(p[0], p[1], p[2], p[3]);
        SDL_FreeSurface(rgba);
        return c;
    }
};

TEST_F(ScreenshotTest, WritesTheFrameAsPngAndQuits) {
    square(0.0f, 0.0f, Color::red());
    EXPECT_EQ(mRuntime.run(), 0);  // ends after the screenshot frame
    // The screenshot was asked for at frame 3, and the run stops at that same frame.
    EXPECT_EQ(mRuntime.clock().frameCount(), 3);
    SDL_Surface* png = IMG_Load((dir() / "shot.png").string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, kWidth);
    EXPECT_EQ(png->h, kHeight);
    EXPECT_TRUE(near(pngPixel(png, 50, 100), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(near(pngPixel(png, 5, 5), Color32(0, 0, 0, 255)));
    SDL_FreeSurface(png);
}

TEST_F(ScreenshotTest, SceneToPngWithoutTheBackendAndRefusesBadPaths) {
    square(0.0f, 0.0f, Color::blue());
    mRuntime.step(1);
    // One step has run, short of the screenshot frame 3, so this file comes from the direct call
    // alone.
    ASSERT_TRUE(renderSceneToPng(dir() / "scene.png", Screen::width(), Screen::height()));
    SDL_Surface* png = IMG_Load((dir() / "scene.png").string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_TRUE(near(pngPixel(png, 50, 100), Color32(0, 0, 255, 255)));
    SDL_FreeSurface(png);
    // A folder that does not exist and a width of 0 are both refused with false, and the refusals
    // must leave a message in the log the fixture collects.
    EXPECT_FALSE(renderSceneToPng(dir() / "missing" / "folder" / "x.png", 10, 10));
    EXPECT_FALSE(renderSceneToPng(dir() / "x.png", 0, 10));
    EXPECT_FALSE(mLog.empty());
}

}  // namespace
}  // namespace engine::test
