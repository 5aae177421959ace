/*
 * Checks text drawing from font choice to pixels, using real fonts and SDL software rendering
 * without a window. The fixture owns a Runtime and borrows the TextRenderer and FontLibrary
 * instances, while a log listener gathers error messages for the tests to compare. Some tests draw
 * into a Picture and count pixels in chosen areas, others draw through an SDL renderer into a
 * surface. Textures made for a renderer are released before that renderer is destroyed.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogType.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/render/TextMesh.h"
#include "engine/sdl/text/FontLibrary.h"
#include "engine/sdl/text/TextMeasurer.h"
#include "engine/sdl/text/TextMeshDrawer.h"
#include "engine/sdl/text/TextRenderer.h"

namespace engine {
namespace {

// The runtime is built first, and the two instances are fetched in the constructor body once it
// exists. They are plain pointers that the fixture does not own.
class TextRendererTest : public ::testing::Test {
protected:
    TextRendererTest() : runtime(options()) {
        runtime.logNotifier().logMessageReceived().add(
            [this](const std::string& m, const std::string&, LogType t) {
                // Other log types are dropped, so an empty list means no error was logged, and its
                // size is the number of error lines.
                if (t == LogType::Error) {
                    errors.push_back(m);
                }
            });
        text = TextRenderer::instance();
        fonts = FontLibrary::instance();
    }
    // Static because it runs while the members are still being initialised. With the console off,
    // messages are still expected to reach the listener.
    static RuntimeOptions options() {
        RuntimeOptions o;
        o.logToConsole = false;
        return o;
    }
    // Opaque pixels in each column range [x0, x1) of the text's prefixes, one per code point.
    std::vector<int> coveragePerGlyph(const std::vector<std::string>& glyphs, const TextStyle& style) {
        std::string all;
        for (const auto& g : glyphs) {
            all += g;
        }
        // The text is drawn once as a whole, then cut into columns by measuring growing prefixes.
        // For E, n, g the second range runs from the width of "E" to the width of "En", which
        // follows the drawn line better than adding up single glyph widths.
        const Picture picture = text->renderPicture(all, style);
        std::vector<int> counts;
        std::string prefix;
        int x0 = 0;
        for (const auto& g : glyphs) {
            prefix += g;
            int x1 = 0;
            int h = 0;
            fonts->measure(prefix, style, x1, h);
            counts.push_back(picture.countOpaque(x0, 0, x1 - x0, picture.height(), 64));
            x0 = x1;
        }
        return counts;
    }

    Runtime runtime;
    TextRenderer* text = nullptr;
    FontLibrary* fonts = nullptr;
    std::vector<std::string> errors;
};

// The cache tells entries apart by text and style, colour included. The render count goes 1 for
// white, 2 for red, 3 for "Other" and 4 when the evicted white text is drawn again; a cache hit
// leaves it alone.
TEST_F(TextRendererTest, SameTextReusesItsTexture) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    TextStyle style;
    style.size = 20;
    const TextTexture first = text->render(renderer, "Score 100", style);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_GT(first.width, 0);
    EXPECT_EQ(text->render(renderer, "Score 100", style).texture, first.texture);
    EXPECT_EQ(text->renderCount(), 1u);
    style.color = Color32(255, 0, 0, 255);
    EXPECT_NE(text->render(renderer, "Score 100", style).texture, first.texture);
    EXPECT_EQ(text->renderCount(), 2u);

    text->setCapacity(2);
    text->render(renderer, "Other", style);  // evicts the white one, used least recently
    EXPECT_EQ(text->cachedCount(), 2u);
    style.color = Color32(255, 255, 255, 255);
    text->render(renderer, "Score 100", style);
    EXPECT_EQ(text->renderCount(), 4u);
    // Empty text yields no texture, so a caller has to expect null here.
    EXPECT_EQ(text->render(renderer, "", style).texture, nullptr);

    // The order matters: SDL textures belong to their renderer, and the software renderer draws
    // into the surface, so textures go first, then the renderer, then the surface.
    text->releaseTextures(renderer);
    EXPECT_EQ(text->cachedCount(), 0u);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextRendererTest, EachLanguageDrawsItsGlyphsWithoutTofu) {
    struct Case {
        SystemLanguage language;
        std::vector<std::string> glyphs;
    };
    const std::vector<Case> cases = {
        {SystemLanguage::ChineseTraditional, {"中", "文", "體"}},
        {SystemLanguage::ChineseSimplified, {"简", "体"}},
        {SystemLanguage::Japanese, {"日", "本", "語"}},
        {SystemLanguage::English, {"E", "n", "g", "l", "i", "s", "h"}},
    };
    for (const Case& c : cases) {
        // The style below names no font or face, so the language set here decides which font is
        // used for both measuring and drawing.
        fonts->setLanguage(c.language);
        TextStyle style;
        style.size = 32;
        std::string all;
        for (const auto& g : c.glyphs) {
            all += g;
        }
        // A placeholder box has opaque pixels too, so the pixel counts alone could not tell it
        // from a glyph. This asks the font first; the counts then show that something was drawn in
        // every glyph's column.
        EXPECT_TRUE(fonts->hasGlyphs(all, style)) << all;
        const std::vector<int> counts = coveragePerGlyph(c.glyphs, style);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            EXPECT_GT(counts[i], 10) << c.glyphs[i];
        }
    }
    // The counter-check: DejaVu Sans has no Japanese ideographs, so hasGlyphs must be able to
    // answer no.
    TextStyle dejavu;
    dejavu.font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    EXPECT_FALSE(fonts->hasGlyphs("日本語", dejavu));
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextRendererTest, LanguagesUseTheirOwnGlyphShapes) {
    TextStyle style;
    style.size = 48;
    style.face = FontLibrary::faceFor(SystemLanguage::Japanese);
    const Picture japanese = text->renderPicture("直", style);
    style.face = FontLibrary::faceFor(SystemLanguage::ChineseTraditional);
    const Picture traditional = text->renderPicture("直", style);
    // Without this an empty Japanese picture would differ from the other one and pass as another
    // shape.
    ASSERT_FALSE(japanese.empty());
    EXPECT_NE(japanese.pixels(), traditional.pixels());
}

TEST_F(TextRendererTest, LinesAndAlignment) {
    TextStyle style;
    style.size = 20;
    const Picture one = text->renderPicture("AB", style);
    const Picture two = text->renderPicture("AB\nA", style);
    EXPECT_GT(two.height(), one.height() * 3 / 2);
    style.alignment = TextAlignment::Right;
    const Picture right = text->renderPicture("AB\nA", style);
    // The short second line sits at the right edge: its left half is empty.
    const int lower = two.height() / 2 + 2;
    // The left-aligned picture is the control, showing that the A really lies in these rows. The
    // right-aligned check below covers only a third of the width, since an A fills about half of
    // "AB" and may reach the middle.
    EXPECT_GT(two.countOpaque(0, lower, two.width() / 2, two.height() - lower, 64), 0);
    EXPECT_EQ(right.countOpaque(0, lower, right.width() / 3, right.height() - lower, 64), 0);
}

TEST_F(TextRendererTest, MissingFontFileFallsBackWithOneErrorLine) {
    fonts->setDefaultFontPath("/nonexistent/NoFont.ttc");
    TextStyle style;
    const Picture picture = text->renderPicture("Hello", style);
    // A second text with the same missing font must not add another error line.
    text->renderPicture("Hello again", style);
    // Stops the test if the list is empty, because the next lines read its first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/NoFont.ttc"), std::string::npos);
    EXPECT_NE(errors[0].find("fonts-noto-cjk"), std::string::npos);
    EXPECT_GT(picture.countOpaque(0, 0, picture.width(), picture.height(), 64), 0);
}

TEST_F(TextRendererTest, MeasurerSizesTextMeshesFromTheFont) {
    installTextMeasurer();
    SceneNode* node = SceneNode::create("Label");
    auto* mesh = node->addComponent<TextMesh>();
    mesh->setFontSize(20);
    mesh->setText("WWW");
    const Vector2 wide = mesh->size();
    mesh->setText("iii");
    const Vector2 narrow = mesh->size();
    // Three letters each, so the difference can only come from real glyph widths, not from a count
    // of characters.
    EXPECT_GT(wide.x, narrow.x * 1.5f);
    mesh->setText("iii\niii");
    EXPECT_NEAR(mesh->size().y, 2.0f * narrow.y, 0.01f);
    EXPECT_GT(narrow.y, mesh->em() * 0.9f);
    // The measurer is static and shared by all text meshes, so it is taken out again before the
    // fixture's runtime ends.
    TextMesh::setMeasurer(nullptr);
}

TEST_F(TextRendererTest, TextMeshIsDrawnAroundItsAnchor) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    auto* mesh = SceneNode::create("Label")->addComponent<TextMesh>();
    mesh->setText("HHHH");
    mesh->setAnchor(TextAnchor::MiddleCenter);
    drawTextMesh(renderer, *mesh, {100, 50}, 20.0f);  // 32-pixel lines
    // SDL may queue drawing commands; presenting carries them out, so the surface can be read
    // afterwards.
    SDL_RenderPresent(renderer);
    auto lit = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        SDL_LockSurface(target);
        for (int y = y0; y < y1; ++y) {
            // Rows are stepped by pitch, which counts bytes and may be larger than four times the
            // width. In RGBA32 the first byte of a pixel is red, which is 0 on the cleared black
            // background.
            const auto* row = static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch;
            for (int x = x0; x < x1; ++x) {
                count += row[x * 4] > 128 ? 1 : 0;
            }
        }
        SDL_UnlockSurface(target);
        return count;
    };
    // The point (100, 50) is the middle of the 200 by 100 target, so the text must light the
    // centre and leave 40 columns dark on both sides. Anchoring at one end would shift it towards
    // one of those sides.
    EXPECT_GT(lit(70, 35, 130, 65), 200);
    EXPECT_EQ(lit(0, 0, 40, 100), 0);
    EXPECT_EQ(lit(160, 0, 200, 100), 0);
    text->releaseTextures(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace engine
