/*
 * Loads pictures by name and checks which source wins: an image file in the resources folder, then
 * a generator registered for the name, then a checkerboard with an error message. The fixture
 * points a runtime at a temporary resources folder and gathers the errors it logs. The drawing
 * tests need no runtime; they paint on small pictures and compare single pixels with coverage that
 * can be worked out by hand.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/LogType.h"
#include "engine/core/Runtime.h"
#include "engine/picture/Canvas2D.h"
#include "engine/picture/Pictures.h"
#include "engine/picture/SdlPictureSurface.h"

namespace engine {
namespace {

Picture solid(Color32 c) {
    Picture p(4, 4);
    p.fill(c);
    return p;
}

class PicturesTest : public ::testing::Test {
protected:
    PicturesTest() {
        mDir = std::filesystem::temp_directory_path() /
               ("rlr-pictures-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mDir / "Cars");
        RuntimeOptions o;
        o.resourcesDir = mDir;
        o.logToConsole = false;
        mRuntime = std::make_unique<Runtime>(o);
        mRuntime->logNotifier().logMessageReceived().add(
            [this](const std::string& m, const std::string&, LogType t) {
                if (t == LogType::Error) {
                    mErrors.push_back(m);
                }
            });
    }
    ~PicturesTest() override {
        mRuntime.reset();
        // Generators are registered through static calls, not on this fixture's runtime, so the
        // two names the tests use are set to null again here. A test that registers another name
        // has to add it.
        Pictures::registerGenerator("Cars/Red", nullptr);
        Pictures::registerGenerator("Cars/Blue", nullptr);
        std::filesystem::remove_all(mDir);
    }

    std::filesystem::path mDir;
    std::unique_ptr<Runtime> mRuntime;
    std::vector<std::string> mErrors;
};

TEST_F(PicturesTest, FileWinsOverGeneratorAndIsCached) {
    // Both generators paint green while the files are red and blue, so the colour shows which
    // source was used.
    Pictures::registerGenerator("Cars/Red", [] { return solid({0, 255, 0, 255}); });
    Pictures::registerGenerator("Cars/Blue", [] { return solid({0, 255, 0, 255}); });
    // A PNG file for one name, an SVG for the other.
    SDL_Surface* surface = makeSdlSurface(solid({255, 0, 0, 255}));
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SavePNG(surface, (mDir / "Cars" / "Red.png").string().c_str()), 0);
    SDL_FreeSurface(surface);
    std::ofstream(mDir / "Cars" / "Blue.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#0000ff"/></svg>)";

    auto red = Pictures::load("Cars/Red");
    EXPECT_EQ(red->width(), 4);
    EXPECT_EQ(red->pixel(1, 1).r, 255);
    EXPECT_EQ(red->pixel(1, 1).g, 0);
    EXPECT_EQ(Pictures::load("Cars/Red"), red);

    auto blue = Pictures::load("Cars/Blue", 32, 32);
    EXPECT_EQ(blue->width(), 32);
    EXPECT_EQ(blue->height(), 32);
    // Pixel (10, 10) lies outside the 8 by 8 size of the SVG, so it is blue only if the drawing
    // was scaled to the 32 by 32 asked for.
    EXPECT_EQ(blue->pixel(10, 10).b, 255);
    EXPECT_TRUE(mErrors.empty());
}

TEST_F(PicturesTest, GeneratorDrawsWhenNoFile) {
    Pictures::registerGenerator("Cars/Red", [] { return solid({0, 255, 0, 255}); });
    EXPECT_EQ(Pictures::load("Cars/Red")->pixel(0, 0).g, 255);
    EXPECT_TRUE(mErrors.empty());
}

TEST_F(PicturesTest, MissingPictureIsACheckerWithOneErrorLine) {
    auto missing = Pictures::load("Cars/None");
    EXPECT_EQ(missing->pixel(0, 0), Color32(255, 0, 255, 255));
    EXPECT_EQ(missing->pixel(8, 0), Color32(0, 0, 0, 255));
    Pictures::load("Cars/None");
    // The second load of the same name adds no second message.
    ASSERT_EQ(mErrors.size(), 1u);
    EXPECT_NE(mErrors[0].find("Cars/None"), std::string::npos);
}

TEST_F(PicturesTest, NameLeavingTheFolderIsNotRead) {
    auto p = Pictures::load("../../etc/passwd");
    EXPECT_EQ(p->pixel(0, 0), Color32(255, 0, 255, 255));
    EXPECT_FALSE(mErrors.empty());
}

TEST(Canvas2DTest, CircleEdgeIsAntiAliased) {
    Picture p(40, 40);
    Canvas2D canvas(p);
    // Pixel centres lie at half units, so the circle is centred on pixel (20, 20) and its rim, at
    // x = 30.5, passes through the centre of pixel 30. That pixel is about half covered, alpha
    // 128; the centre of pixel 29 is a whole unit inside and that of pixel 31 a whole unit
    // outside.
    canvas.fillCircle({20.5f, 20.5f}, 10.0f, Color(1, 1, 1, 1));
    EXPECT_EQ(p.pixel(20, 20).a, 255);
    EXPECT_EQ(p.pixel(2, 2).a, 0);
    // Along the row through the centre: inside, on the rim (half covered), outside.
    EXPECT_EQ(p.pixel(29, 20).a, 255);
    EXPECT_NEAR(p.pixel(30, 20).a, 128, 1);
    EXPECT_EQ(p.pixel(31, 20).a, 0);
    int partial = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int a = p.pixel(x, y).a;
            partial += (a > 0 && a < 255) ? 1 : 0;
        }
    }
    EXPECT_GT(partial, 20);  // a soft ring all round
    const float area = static_cast<float>(p.countOpaque(0, 0, 40, 40, 127));
    EXPECT_NEAR(area, 3.14159f * 100.0f, 12.0f);
}

TEST(Canvas2DTest, BlendingGradientAndShadow) {
    Picture p(60, 30);
    Canvas2D canvas(p);
    canvas.fillRoundedRect(0, 0, 60, 30, 0,
                           Paint::linear({0, 0}, {60, 0}, {{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 1)}}));
    EXPECT_GT(p.pixel(1, 15).r, 240);
    EXPECT_GT(p.pixel(58, 15).b, 240);
    canvas.fillCircle({30, 15}, 5, Color(1, 1, 1, 0.5f));
    const Color32 mixed = p.pixel(30, 15);
    EXPECT_EQ(mixed.a, 255);
    // The ramp from red to blue has no green, so the half-opaque white alone gives 0.5 * 255,
    // about 128.
    EXPECT_NEAR(mixed.g, 128, 2);

    Picture s(40, 40);
    Canvas2D shadowed(s);
    shadowed.setShadow({6, 6}, 4, Color(0, 0, 0, 0.8f));
    shadowed.fillRoundedRect(8, 8, 16, 16, 3, Color(1, 1, 0, 1));
    EXPECT_GT(s.pixel(28, 28).a, 0);  // under the offset shadow, outside the shape
    EXPECT_EQ(s.pixel(28, 28).r, 0);
    EXPECT_EQ(s.pixel(15, 15), Color32(255, 255, 0, 255));
}

TEST(Canvas2DTest, DrawPictureClipsAndBlends) {
    Picture stamp(4, 4);
    stamp.fill({255, 0, 0, 255});
    Picture p(6, 6);
    p.fill({0, 0, 255, 255});
    Canvas2D canvas(p);
    // The stamp would cover columns 4 to 7 and rows -2 to 1; only columns 4 and 5 of rows 0 and 1
    // lie on the picture. Pixel (5, 1) is the last one blended, while (3, 0) and (5, 2) stay blue.
    canvas.drawPicture(stamp, 4, -2, 0.5f);
    EXPECT_EQ(p.pixel(3, 0), Color32(0, 0, 255, 255));
    EXPECT_NEAR(p.pixel(5, 1).r, 128, 1);
    EXPECT_EQ(p.pixel(5, 2), Color32(0, 0, 255, 255));
}

TEST(Canvas2DTest, PolygonAndLineCover) {
    Picture p(20, 20);
    Canvas2D canvas(p);
    canvas.fillPolygon({{2, 2}, {18, 2}, {10, 18}}, Color(1, 1, 1, 1));
    EXPECT_EQ(p.pixel(10, 6).a, 255);
    EXPECT_EQ(p.pixel(2, 17).a, 0);
    Picture q(20, 20);
    Canvas2D lines(q);
    lines.line({2, 10}, {18, 10}, 2, Color(1, 1, 1, 1));
    EXPECT_EQ(q.pixel(10, 9).a, 255);
    EXPECT_EQ(q.pixel(10, 13).a, 0);
}

}  // namespace
}  // namespace engine
