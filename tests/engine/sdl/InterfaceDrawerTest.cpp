/*
 * Builds small scenes of coloured panels, draws them offscreen and compares single pixels with the
 * colour expected there. The usual path is that an InterfaceScreen holds the runtime, panels are
 * hung on its canvas, frame() steps the runtime and reads the output back, and at() looks up a
 * point measured from the lower left. The scene has to be complete before frame(), because at()
 * sees just the pixels of the last frame read. Tests that need a picture register a generator
 * under a name before drawing and pass null for that name when done.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/ui/InterfaceDrawer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/sdl/InterfaceScreen.h"
#include "tests/engine/sdl/PixelColors.h"

namespace engine::test {
namespace {

// The panel covers x 100 to 180 and y 200 to 240 in canvas units. Samples lie about one unit
// inside and outside its edges, so a shift or a wrong size of a few units changes a colour.
TEST(InterfaceDrawerTest, PanelLandsAtItsPlaceOnEitherScreen) {
    for (const int scale : {1, 2}) {
        InterfaceScreen s(540 * scale, 960 * scale);
        SceneNode* canvas = s.canvas();
        InterfaceScreen::panel(canvas, 100.0f, 200.0f, 80.0f, 40.0f, Color::red());
        s.frame();
        // Takes canvas units, so the same points serve both screens: at scale 2 the point (101,
        // 201) is read at pixel (202, 402).
        const auto at = [&](float x, float y) {
            return s.at(x * static_cast<float>(scale), y * static_cast<float>(scale));
        };
        EXPECT_TRUE(nearColor(at(140.0f, 220.0f), kRed)) << scale;
        EXPECT_TRUE(nearColor(at(101.0f, 201.0f), kRed)) << scale;
        EXPECT_TRUE(nearColor(at(179.0f, 239.0f), kRed)) << scale;
        EXPECT_TRUE(nearColor(at(99.0f, 220.0f), kBlack)) << scale;
        EXPECT_TRUE(nearColor(at(181.0f, 220.0f), kBlack)) << scale;
        EXPECT_TRUE(nearColor(at(140.0f, 199.0f), kBlack)) << scale;
        EXPECT_TRUE(nearColor(at(140.0f, 241.0f), kBlack)) << scale;
    }
}

// Window x is canvas x plus the 270 pixel bar, at scale 1. The blue panel fills the game, so black
// at 260 and 820 shows that nothing is drawn on the bars, which end at 270 and begin again at 810.
TEST(InterfaceDrawerTest, LetterboxedScreenMapsIntoTheGameViewport) {
    // A wide window: the 540 x 960 game sits between bars 270 pixels wide.
    InterfaceScreen s(540, 960, 1080, 960);
    SceneNode* canvas = s.canvas();
    InterfaceScreen::panel(canvas, 0.0f, 0.0f, 540.0f, 960.0f, Color::blue());
    Image* viewport = InterfaceScreen::panel(canvas, 100.0f, 200.0f, 80.0f, 40.0f, Color::red());
    viewport->node().addComponent<RectMask2D>();
    // Child of the masked panel: it starts at canvas x 100 + 40 = 140 and would run to 340, but
    // the mask cuts it at 180. In the window that is green from 410 to 450 and blue beyond.
    InterfaceScreen::panel(&viewport->node(), 40.0f, 0.0f, 200.0f, 40.0f, Color::green());
    s.frame();
    EXPECT_TRUE(nearColor(s.at(260.0f, 480.0f), kBlack));
    EXPECT_TRUE(nearColor(s.at(280.0f, 480.0f), kBlue));
    EXPECT_TRUE(nearColor(s.at(820.0f, 480.0f), kBlack));
    EXPECT_TRUE(nearColor(s.at(390.0f, 220.0f), kRed));
    EXPECT_TRUE(nearColor(s.at(430.0f, 220.0f), kGreen));
    // The mask's edge in the window: x 270 + 180.
    EXPECT_TRUE(nearColor(s.at(448.0f, 220.0f), kGreen));
    EXPECT_TRUE(nearColor(s.at(452.0f, 220.0f), kBlue));
}

// No frame() here: the screen supplies the runtime and the scene, and renderSceneToPng does the
// drawing. The result is checked from the file alone.
TEST(InterfaceDrawerTest, HeadlessScreenshotDrawsTheInterface) {
    InterfaceScreen s(540, 960);
    InterfaceScreen::panel(s.canvas(), 100.0f, 200.0f, 80.0f, 40.0f, Color::red());
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "interface_drawer_test.png";
    ASSERT_TRUE(renderSceneToPng(file, 540, 960));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // A PNG may load in another pixel layout. Converting to ABGR8888 puts red, green and blue in
    // bytes 0, 1 and 2 of each pixel on a little-endian machine, which is the order the lambda
    // below reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    const auto pixel = [rgba](int x, int y) {
        // Rows are stepped by pitch, not by width * 4, since a surface may pad its rows.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        return Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255);
    };
    // Image rows count down from the top while canvas y counts up, so canvas y 220 is row 959 -
    // 220 = 739. The panel begins at x 100, which leaves x 60 black.
    EXPECT_TRUE(nearColor(pixel(140, 959 - 220), kRed));
    EXPECT_TRUE(nearColor(pixel(60, 959 - 220), kBlack));
    SDL_FreeSurface(rgba);
    std::filesystem::remove(file);
}

// The bar is 200 x 20 before the turn. Unrotated it would cover x 170 to 370, so black at 210 and
// 330 proves the turn, as does green at y 390 and 570, near the ends of the upright bar's 380 to
// 580.
TEST(InterfaceDrawerTest, RotatedRectangleDrawsRotated) {
    InterfaceScreen s(540, 960);
    Image* bar = InterfaceScreen::panel(s.canvas(), 200.0f, 400.0f, 200.0f, 20.0f, Color::green());
    // The helper puts the pivot in the lower left corner. It has to move to the middle for the bar
    // to turn about its centre, and the anchored position then places that centre.
    bar->rectTransform()->setPivot({0.5f, 0.5f});
    bar->rectTransform()->setAnchoredPosition({270.0f, 480.0f});
    bar->transform().setLocalRotation(Quaternion::euler(0.0f, 0.0f, 90.0f));
    s.frame();
    // Standing upright: 20 across, 200 high around (270, 480).
    EXPECT_TRUE(nearColor(s.at(270.0f, 570.0f), kGreen));
    EXPECT_TRUE(nearColor(s.at(270.0f, 390.0f), kGreen));
    EXPECT_TRUE(nearColor(s.at(330.0f, 480.0f), kBlack));
    EXPECT_TRUE(nearColor(s.at(210.0f, 480.0f), kBlack));
}

// 30 x 30: a blue frame 10 pixels wide around a red middle.
void registerFrame() {
    // The frame looks the same upside down and mirrored, so the tests using it don't depend on
    // which way up a picture is stored.
    Pictures::registerGenerator("Test/Frame", [] {
        Picture p(30, 30);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                const bool middle = x >= 10 && x < 20 && y >= 10 && y < 20;
                p.setPixel(x, y, middle ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
            }
        }
        return p;
    });
}

// Draws one sprite sliced and stretched at the same size, 300 x 120. The point 15 units from the
// left edge tells them apart: sliced it is past the 10 unit border and red, stretched it is within
// a 100 unit border and blue.
TEST(InterfaceDrawerTest, SlicedImageKeepsItsCornersWhileTheMiddleStretches) {
    registerFrame();
    const auto sprite =
        Sprite::createSliced("Test/Frame", Rect(0.0f, 0.0f, 30.0f, 30.0f), Vector4(10, 10, 10, 10));
    for (const int scale : {1, 2}) {
        InterfaceScreen s(540 * scale, 960 * scale);
        SceneNode* canvas = s.canvas();
        Image* sliced = InterfaceScreen::panel(canvas, 100.0f, 100.0f, 300.0f, 120.0f, Color::white());
        sliced->setSprite(sprite);
        sliced->setSliced(true);
        Image* plain = InterfaceScreen::panel(canvas, 100.0f, 500.0f, 300.0f, 120.0f, Color::white());
        plain->setSprite(sprite);
        s.frame();
        const float k = static_cast<float>(scale);
        const auto at = [&](float x, float y) { return s.at(x * k, y * k); };
        // The border stays 10 canvas units (10 x scale pixels) wide; the middle fills the rest.
        EXPECT_TRUE(nearColor(at(105.0f, 160.0f), kBlue, 40)) << scale;
        EXPECT_TRUE(nearColor(at(115.0f, 160.0f), kRed, 40)) << scale;
        EXPECT_TRUE(nearColor(at(385.0f, 160.0f), kRed, 40)) << scale;
        EXPECT_TRUE(nearColor(at(395.0f, 160.0f), kBlue, 40)) << scale;
        EXPECT_TRUE(nearColor(at(250.0f, 105.0f), kBlue, 40)) << scale;
        EXPECT_TRUE(nearColor(at(250.0f, 115.0f), kRed, 40)) << scale;
        EXPECT_TRUE(nearColor(at(250.0f, 215.0f), kBlue, 40)) << scale;
        // Stretched whole, the border is a third of the width.
        EXPECT_TRUE(nearColor(at(115.0f, 560.0f), kBlue, 40)) << scale;
        EXPECT_TRUE(nearColor(at(250.0f, 560.0f), kRed, 40)) << scale;
    }
    // Generators are registered by a static call and not through a screen, so the name is given
    // null here instead of being left with this test's picture.
    Pictures::registerGenerator("Test/Frame", nullptr);
}

// The picture is plain red over a black background, so a gap between two patches shows up as a
// darker pixel. The fractional position, size and borders keep the patch edges off whole pixels
// too.
TEST(InterfaceDrawerTest, SlicedPatchesMeetWithoutASeamAtAnyScale) {
    Pictures::registerGenerator("Test/Solid", [] {
        Picture p(30, 30);
        p.fill(Color32(255, 0, 0, 255));
        return p;
    });
    // Screens whose scale puts the patches' edges between pixels.
    for (const auto& [width, height] : {std::pair{607, 1079}, std::pair{1366, 2429}, std::pair{493, 877}}) {
        InterfaceScreen s(width, height);
        Image* sliced = InterfaceScreen::panel(s.canvas(), 100.3f, 100.6f, 301.7f, 77.9f, Color::white());
        sliced->setSprite(Sprite::createSliced("Test/Solid", Rect(0.0f, 0.0f, 30.0f, 30.0f),
                                               Vector4(10.3f, 9.7f, 10.6f, 11.2f)));
        sliced->setSliced(true);
        s.frame();
        // Pixels for one canvas unit, for instance 607 / 540 = 1.124. Stepping by 1 / k therefore
        // moves one pixel at a time and no column or row is skipped.
        const float k = static_cast<float>(width) / 540.0f;
        int seams = 0;
        // This row crosses the upright joins and the column below crosses the level ones. Both
        // scans start and stop a few units inside the panel, so its own soft outer edges are not
        // counted as seams.
        for (float x = 103.0f; x < 399.0f; x += 1.0f / k) {
            seams += nearColor(s.at(x * k, 139.0f * k), kRed, 8) ? 0 : 1;
        }
        for (float y = 103.0f; y < 176.0f; y += 1.0f / k) {
            seams += nearColor(s.at(250.0f * k, y * k), kRed, 8) ? 0 : 1;
        }
        EXPECT_EQ(seams, 0) << width << " x " << height;
    }
    Pictures::registerGenerator("Test/Solid", nullptr);
}

TEST(InterfaceDrawerTest, SlicedCornersShrinkInARectangleSmallerThanTheBorders) {
    registerFrame();
    InterfaceScreen s(540, 960);
    // The side borders need 10 + 10 = 20 units and the panel has 10, so they shrink by half to 5
    // each. Samples at 102 and 108 fall in the left and right halves, and 111 is just outside.
    Image* small = InterfaceScreen::panel(s.canvas(), 100.0f, 100.0f, 10.0f, 60.0f, Color::white());
    small->setSprite(
        Sprite::createSliced("Test/Frame", Rect(0.0f, 0.0f, 30.0f, 30.0f), Vector4(10, 10, 10, 10)));
    small->setSliced(true);
    s.frame();
    // Across: two half-size borders and no middle; up: the middle shows.
    EXPECT_TRUE(nearColor(s.at(102.0f, 130.0f), kBlue, 40));
    EXPECT_TRUE(nearColor(s.at(108.0f, 130.0f), kBlue, 40));
    EXPECT_TRUE(nearColor(s.at(111.0f, 130.0f), kBlack));
    Pictures::registerGenerator("Test/Frame", nullptr);
}

// The square picture is limited by the height of 100, which leaves 200 units of width, 100 on
// either side. Stretched instead, it would colour the points at x 150 and 350.
TEST(InterfaceDrawerTest, PreserveAspectFitsTheWholePictureCentred) {
    registerFrame();
    InterfaceScreen s(540, 960);
    Image* image = InterfaceScreen::panel(s.canvas(), 100.0f, 100.0f, 300.0f, 100.0f, Color::white());
    image->setSprite(Sprite::create("Test/Frame", Rect(0.0f, 0.0f, 30.0f, 30.0f)));
    image->setPreserveAspect(true);
    s.frame();
    // A 100 x 100 square in the middle: x 200..300.
    EXPECT_TRUE(nearColor(s.at(150.0f, 150.0f), kBlack));
    EXPECT_TRUE(nearColor(s.at(205.0f, 150.0f), kBlue, 40));
    EXPECT_TRUE(nearColor(s.at(250.0f, 150.0f), kRed, 40));
    EXPECT_TRUE(nearColor(s.at(350.0f, 150.0f), kBlack));
    Pictures::registerGenerator("Test/Frame", nullptr);
}

TEST(InterfaceDrawerTest, CanvasOrderAndGroupAlpha) {
    InterfaceScreen s(540, 960);
    // The canvas with the higher order is created first, so creation order alone would put it
    // underneath. Green at (150, 150), where the two panels overlap, shows that the sorting order
    // decides.
    SceneNode* top = s.canvas("Top", 5);
    SceneNode* bottom = s.canvas("Bottom", 1);
    InterfaceScreen::panel(top, 100.0f, 100.0f, 100.0f, 100.0f, Color::green());
    InterfaceScreen::panel(bottom, 100.0f, 100.0f, 200.0f, 100.0f, Color::red());
    // Half-transparent white over red, and over black.
    SceneNode* group = InterfaceScreen::rect(bottom, 0.0f, 400.0f, 540.0f, 200.0f, "Group");
    group->addComponent<CanvasGroup>()->setAlpha(0.5f);
    // Added after the group but moved to the front of the siblings, so it is drawn before the
    // group and the half-transparent white blends over it.
    InterfaceScreen::panel(bottom, 100.0f, 400.0f, 100.0f, 100.0f, Color::red())->node().setSiblingIndex(0);
    InterfaceScreen::panel(group, 0.0f, 0.0f, 300.0f, 100.0f, Color::white());
    // A graphic faded to nothing is skipped.
    InterfaceScreen::panel(top, 300.0f, 100.0f, 50.0f, 50.0f, Color::white())->setRendererAlpha(0.0f);
    s.frame();
    EXPECT_TRUE(nearColor(s.at(150.0f, 150.0f), kGreen));
    EXPECT_TRUE(nearColor(s.at(250.0f, 150.0f), kRed));
    // White at alpha 0.5 adds about 128 to each channel and keeps half of what is below: red gives
    // (255, 128, 128), black gives (128, 128, 128). The tolerance of 4 absorbs rounding.
    EXPECT_TRUE(nearColor(s.at(150.0f, 450.0f), Color32(255, 128, 128, 255), 4));
    EXPECT_TRUE(nearColor(s.at(250.0f, 450.0f), Color32(128, 128, 128, 255), 4));
    EXPECT_TRUE(nearColor(s.at(320.0f, 120.0f), kBlack));
}

// The viewport covers x 100 to 300 and y 100 to 200. Its child spans x 50 to 450 and y 120 to 160,
// so it sticks out on both sides and is cut there, while the viewport's own blue still shows at y
// 180.
TEST(InterfaceDrawerTest, MaskClipsItsChildrenNotItself) {
    InterfaceScreen s(540, 960);
    SceneNode* canvas = s.canvas();
    Image* viewport = InterfaceScreen::panel(canvas, 100.0f, 100.0f, 200.0f, 100.0f, Color::blue());
    viewport->node().addComponent<RectMask2D>();
    InterfaceScreen::panel(&viewport->node(), -50.0f, 20.0f, 400.0f, 40.0f, Color::red());
    InterfaceScreen::panel(canvas, 400.0f, 100.0f, 50.0f, 50.0f, Color::green());
    s.frame();
    EXPECT_TRUE(nearColor(s.at(150.0f, 140.0f), kRed));
    EXPECT_TRUE(nearColor(s.at(102.0f, 140.0f), kRed));
    EXPECT_TRUE(nearColor(s.at(150.0f, 180.0f), kBlue));
    EXPECT_TRUE(nearColor(s.at(95.0f, 140.0f), kBlack));
    EXPECT_TRUE(nearColor(s.at(305.0f, 140.0f), kBlack));
    // Later graphics outside the mask are not clipped.
    EXPECT_TRUE(nearColor(s.at(425.0f, 125.0f), kGreen));
}

// Five equal panels lie 10 units apart without touching and share a colour, so they should go out
// in one draw call. The sixth is disabled and must not be counted.
TEST(InterfaceDrawerTest, StatsCountGraphicsAndBatchedCalls) {
    InterfaceScreen s(540, 960);
    SceneNode* canvas = s.canvas();
    for (int i = 0; i < 5; ++i) {
        InterfaceScreen::panel(canvas, 10.0f * static_cast<float>(i), 0.0f, 5.0f, 5.0f, Color::red());
    }
    InterfaceScreen::panel(canvas, 0.0f, 0.0f, 5.0f, 5.0f, Color::red())->setEnabled(false);
    s.frame();
    // A second drawer with its own texture cache draws the scene again after the frame, because
    // the counts come back from draw() itself.
    TextureCache textures(s.renderer());
    InterfaceDrawer drawer(s.renderer(), textures);
    const InterfaceDrawer::Stats stats = drawer.draw(540, 960);
    EXPECT_EQ(stats.canvases, 1);
    EXPECT_EQ(stats.graphics, 5);
    EXPECT_EQ(stats.drawCalls, 1);
}

}  // namespace
}  // namespace engine::test
