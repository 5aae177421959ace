/*
 * Draws text offscreen and judges it by the bounds of the pixels it leaves, not by comparing glyph
 * shapes. Each test sets up an InterfaceScreen, adds text, runs frame() and asks boundsOf() for
 * the rectangle around the pixels that match a colour test. Those bounds are in screen pixels with
 * y up, and they equal canvas units when the screen is 540 x 960. Checks use margins, since ink
 * rarely fills its line box exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/text/TextStyle.h"
#include "engine/sdl/ui/InterfaceDrawer.h"
#include "tests/engine/sdl/InterfaceScreen.h"

namespace engine::test {
namespace {

// The high threshold drops the dim antialiased edges, so bounds found with it can be slightly
// tighter than the drawn glyph.
bool isWhite(const Color32& c) {
    return c.r > 160 && c.g > 160 && c.b > 160;
}
// Grey edge pixels of white text can't match: their channels are equal, so red above 160 means
// green and blue are too.
bool isRed(const Color32& c) {
    return c.r > 160 && c.g < 60 && c.b < 60;
}

// Inside the rectangle, with a pixel of slack for antialiasing.
void expectInside(const Rect& ink, const Rect& box) {
    // boundsOf() returns a zero rectangle when nothing matches, which could otherwise give
    // misleading edge failures. ASSERT leaves just this helper, so the calling test carries on.
    ASSERT_GT(ink.width, 0.0f);
    EXPECT_GE(ink.xMin(), box.xMin() - 1.0f);
    EXPECT_LE(ink.xMax(), box.xMax() + 1.0f);
    EXPECT_GE(ink.yMin(), box.yMin() - 1.0f);
    EXPECT_LE(ink.yMax(), box.yMax() + 1.0f);
}

TEST(InterfaceTextTest, AlignmentPlacesTheTextInItsRectangle) {
    struct Case {
        TextAnchor alignment;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 upper, 1 middle, 2 lower
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, 1, 1},
        {TextAnchor::LowerRight, 2, 2},
        {TextAnchor::UpperRight, 2, 0},
    };
    for (const Case& c : cases) {
        InterfaceScreen s(540, 960);
        const Rect box(70.0f, 300.0f, 400.0f, 200.0f);
        InterfaceScreen::text(s.canvas(), box.x, box.y, box.width, box.height, "Hello", 40, c.alignment);
        s.frame();
        const Rect ink = s.boundsOf(InterfaceScreen::lit);
        expectInside(ink, box);
        // Room for the blank space beside glyphs. With the box at x 70 to 470, left-aligned ink
        // has to start before 82 and right-aligned ink has to end after 458.
        const float slack = 12.0f;
        const float centreX = ink.x + ink.width * 0.5f;
        const float centreY = ink.y + ink.height * 0.5f;
        switch (c.column) {
            case 0:
                EXPECT_LT(ink.xMin(), box.xMin() + slack) << c.column;
                break;
            case 1:
                EXPECT_NEAR(centreX, box.x + box.width * 0.5f, slack);
                break;
            default:
                EXPECT_GT(ink.xMax(), box.xMax() - slack) << c.column;
        }
        // The line's box is taller than its ink: a wider margin up and down.
        switch (c.row) {
            case 0:
                EXPECT_GT(ink.yMax(), box.yMax() - 2.0f * slack);
                break;
            case 1:
                EXPECT_NEAR(centreY, box.y + box.height * 0.5f, 2.0f * slack);
                break;
            default:
                EXPECT_LT(ink.yMin(), box.yMin() + 2.0f * slack);
        }
    }
}

TEST(InterfaceTextTest, TextIsDrawnAtTheScreenSize) {
    // The same text on a screen twice as large covers twice the pixels each way.
    Rect ink[2];
    for (const int scale : {1, 2}) {
        InterfaceScreen s(540 * scale, 960 * scale);
        InterfaceScreen::text(s.canvas(), 50.0f, 400.0f, 400.0f, 100.0f, "Score 100", 30);
        s.frame();
        ink[scale - 1] = s.boundsOf(InterfaceScreen::lit);
    }
    // Guards the divisions below against an empty first result. The ratios get some tolerance
    // because ink bounds are whole pixels.
    ASSERT_GT(ink[0].width, 20.0f);
    EXPECT_NEAR(ink[1].width / ink[0].width, 2.0f, 0.15f);
    EXPECT_NEAR(ink[1].height / ink[0].height, 2.0f, 0.2f);
}

// The text's own colour is not set here, so the second run relies on the default being white. No
// letter in either run drops below the baseline, so the lower edges of the two bounds can be
// compared.
TEST(InterfaceTextTest, RichRunDrawsInItsColourTheRestInTheTextColour) {
    InterfaceScreen s(540, 960);
    InterfaceScreen::text(s.canvas(), 50.0f, 400.0f, 440.0f, 100.0f, "<color=red>RED</color> <b>white</b>",
                          40);
    s.frame();
    const Rect red = s.boundsOf(isRed);
    const Rect white = s.boundsOf(isWhite);
    ASSERT_GT(red.width, 10.0f);
    ASSERT_GT(white.width, 10.0f);
    EXPECT_LT(red.xMax(), white.xMin());
    EXPECT_NEAR(red.yMin(), white.yMin(), 3.0f);  // one baseline
}

TEST(InterfaceTextTest, TextColourAndFadingApplyToRuns) {
    InterfaceScreen s(540, 960);
    Text* t =
        InterfaceScreen::text(s.canvas(), 50.0f, 400.0f, 440.0f, 100.0f, "<color=#ff000080>AB</color>CD", 40);
    t->setColor(Color::green());
    s.frame();
    // The tag's red at half its alpha; the text's own green elsewhere.
    const Rect green = s.boundsOf([](const Color32& c) { return c.g > 160 && c.r < 60; });
    // Alpha 0x80 is 128 of 255, so red over black comes out near 128, inside 100 to 150.
    // Multiplying the tag's red by the text's green would give black, so a match also shows that
    // the tag replaces the text colour.
    const Rect halfRed = s.boundsOf([](const Color32& c) { return c.r > 100 && c.r < 150 && c.g < 30; });
    const Rect fullRed = s.boundsOf(isRed);
    EXPECT_GT(green.width, 10.0f);
    EXPECT_GT(halfRed.width, 10.0f);
    EXPECT_EQ(fullRed.width, 0.0f);
    EXPECT_LT(halfRed.xMax(), green.xMin());
}

// Runs the same words with fitting off and on. Off, the size stays 40 and the ink must fall below
// y 360, which proves the text really is too long for the box. On, it must stay inside and still
// fill more than half of the 60 unit height.
TEST(InterfaceTextTest, BestFitShrinksALongTextIntoASmallBox) {
    const std::string words = "A long line of words that cannot fit at the largest size";
    const Rect box(100.0f, 400.0f, 160.0f, 60.0f);
    for (const bool fit : {false, true}) {
        InterfaceScreen s(540, 960);
        Text* t = InterfaceScreen::text(s.canvas(), box.x, box.y, box.width, box.height, words, 40);
        t->setResizeTextForBestFit(fit);
        t->setResizeTextMinSize(4);
        t->setResizeTextMaxSize(60);
        s.frame();
        const Rect ink = s.boundsOf(InterfaceScreen::lit);
        if (fit) {
            expectInside(ink, box);
            EXPECT_GT(ink.height, box.height * 0.5f);  // as large as fits, not the minimum
        } else {
            // At 40 the wrapped lines run out of the box downwards (drawn, not clipped).
            EXPECT_LT(ink.yMin(), box.yMin() - 40.0f);
            EXPECT_LE(ink.xMax(), box.xMax() + 1.0f);
        }
    }
}

TEST(InterfaceTextTest, WrappingKeepsEveryLineInsideTheWidth) {
    // Covers spaces to wrap at, line breaks already in the text in both \r\n and \n form, and a
    // single word of 34 letters. At 150 units wide that word would have under 5 units a letter on
    // one line, so it has to be split inside.
    const std::string texts[] = {
        "The quick brown fox jumps over the lazy dog again and again",
        "Line one\r\nLine two\nand a third line that wraps",
        "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae\xe6\x96\x87\xe7\xab\xa0\xe3\x81\xaf\xe7\xa9\xba\xe7"
        "\x99"
        "\xbd\xe3\x81\xaa\xe3\x81\x97\xe3\x81\xa7\xe6\x8a\x98\xe3\x82\x8a\xe8\xbf\x94\xe3\x81\x99",
        "Supercalifragilisticexpialidocious",
    };
    for (const std::string& words : texts) {
        InterfaceScreen s(540, 960);
        const Rect box(100.0f, 300.0f, 150.0f, 400.0f);
        InterfaceScreen::text(s.canvas(), box.x, box.y, box.width, box.height, words, 24);
        s.frame();
        const Rect ink = s.boundsOf(InterfaceScreen::lit);
        expectInside(ink, box);
        EXPECT_GT(ink.height, 50.0f) << words;  // more than one line
    }
}

TEST(InterfaceTextTest, StyleHookChoosesTheFace) {
    int calls = 0;
    // The hook is set by a static call and holds a reference to the local counter. It has to be
    // cleared before the test returns, or a later draw would write to a dead variable.
    InterfaceDrawer::setTextStyleHook([&calls](const Text& text, TextStyle& style) {
        ++calls;
        // The helper names its node "Text", so face 0 is the one chosen here.
        style.face = text.node().name() == "Text" ? 0 : 2;
    });
    InterfaceScreen s(540, 960);
    InterfaceScreen::text(s.canvas(), 50.0f, 400.0f, 400.0f, 100.0f, "\xe7\x9b\xb4", 60);
    s.frame();
    InterfaceDrawer::setTextStyleHook(nullptr);
    // At least one call, not exactly one, so the drawer is free to ask for the style more than
    // once. The bounds still work after the hook is cleared, as they come from pixels already
    // read.
    EXPECT_GE(calls, 1);
    EXPECT_GT(s.boundsOf(InterfaceScreen::lit).width, 20.0f);
}

}  // namespace
}  // namespace engine::test
