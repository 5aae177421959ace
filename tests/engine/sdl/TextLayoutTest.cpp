/*
 * Runs layoutText() with a font whose measures are plain arithmetic, so that each expected line,
 * offset and height can be worked out by hand. FixedMetrics supplies the widths, line heights and
 * ascents; layoutText() takes the texts, one font for each text, and a wrap width in pixels;
 * lines() turns the resulting pieces back into strings to compare. One test walks a table of
 * breaking and wrapping rules in a single font, the other mixes sizes within a line and across a
 * wrap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/ui/TextLayout.h"

namespace engine::test {
namespace {

// Every character (code point) is size / 2 wide; lines are size high.
class FixedMetrics : public TextMetrics {
public:
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte CJK
    // character counts once: at size 20 it is 10 pixels wide, like a Latin letter.
    float width(std::string_view text, const RunFont& font) override {
        float n = 0.0f;
        for (const char c : text) {
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1.0f : 0.0f;
        }
        return n * static_cast<float>(font.size) * 0.5f;
    }
    float lineHeight(const RunFont& font) override { return static_cast<float>(font.size); }
    float ascent(const RunFont& font) override { return static_cast<float>(font.size) * 0.8f; }
};

// The lines as text, pieces joined.
std::vector<std::string> lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        std::string s;
        for (const TextPiece& p : line.pieces) {
            s += p.text;
        }
        out.push_back(s);
    }
    return out;
}

TEST(TextLayoutTest, LinesBreakAndWrap) {
    struct Case {
        const char* text;
        float wrap;  // in characters of 10 pixels
        std::vector<std::string> lines;
    };
    // A space at the wrap does not count towards the width: "one two" is 7 characters and fits a
    // wrap of 7, though "one two " is 8. A wrap of 0 leaves only the breaks in the text itself.
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 8, {"one two", "three"}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 6, {"one", "two", "three"}},
        {"a\nb\r\nc\rd", 0, {"a", "b", "c", "d"}},
        {"end\n", 0, {"end", ""}},
        {"  lead", 0, {"  lead"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"ab abcdefgh", 4, {"ab", "abcd", "efgh"}},
        // CJK characters part anywhere; a Latin word stays whole beside them.
        {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe6\x96\x87",
         3,
         {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "\xe6\x96\x87"}},
        {"\xe6\x97\xa5OK\xe6\x9c\xac", 2, {"\xe6\x97\xa5", "OK", "\xe6\x9c\xac"}},
        // No line starts with closing punctuation or ends with an opening bracket.
        {"\xe9\x81\x8e\xe9\x97\x9c\xef\xbc\x81", 2, {"\xe9\x81\x8e", "\xe9\x97\x9c\xef\xbc\x81"}},
        {"\xe6\x97\xa5\xe3\x80\x8c\xe6\x9c\xac\xe3\x80\x8d",
         3,
         {"\xe6\x97\xa5", "\xe3\x80\x8c\xe6\x9c\xac\xe3\x80\x8d"}},
        {"\xe6\x97\xa5\xe6\x9c\xac!", 2, {"\xe6\x97\xa5", "\xe6\x9c\xac!"}},
    };
    FixedMetrics metrics;
    for (const Case& c : cases) {
        const TextLayout layout = layoutText({c.text}, {RunFont{20, false, false}}, c.wrap * 10.0f, metrics);
        EXPECT_EQ(lines(layout), c.lines) << c.text << " / " << c.wrap;
        for (const TextLine& line : layout.lines) {
            if (c.wrap > 0.0f) {
                EXPECT_LE(line.width, c.wrap * 10.0f) << c.text;
            }
        }
        // A line with no text still takes its height: "end\n" gives two lines, 40 pixels.
        EXPECT_FLOAT_EQ(layout.height, 20.0f * static_cast<float>(c.lines.size())) << c.text;
    }
}

TEST(TextLayoutTest, RunsShareLinesAndTheTallestSetsTheHeight) {
    FixedMetrics metrics;
    const TextLayout layout =
        layoutText({"small ", "BIG", " small again"}, {RunFont{20}, RunFont{40}, RunFont{20}}, 0.0f, metrics);
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLine& line = layout.lines[0];
    ASSERT_EQ(line.pieces.size(), 3u);
    // "small " is 6 characters of 10 pixels, so "BIG" starts at 60; its 3 characters of 20 pixels
    // put the last run at 120.
    EXPECT_FLOAT_EQ(line.pieces[1].x, 60.0f);
    EXPECT_FLOAT_EQ(line.pieces[2].x, 120.0f);
    EXPECT_FLOAT_EQ(line.height, 40.0f);
    // The tallest run sets the ascent too: 40 * 0.8 = 32.
    EXPECT_FLOAT_EQ(line.ascent, 32.0f);
    // Wrapped between runs: the space at the wrap goes.
    const TextLayout wrapped = layoutText({"aaaa ", "bbbb"}, {RunFont{20}, RunFont{40}}, 80.0f, metrics);
    EXPECT_EQ(lines(wrapped), (std::vector<std::string>{"aaaa", "bbbb"}));
    // Four characters of 10 pixels; with the dropped space it would be 50. The height below adds a
    // line of 20 and one of 40.
    EXPECT_FLOAT_EQ(wrapped.lines[0].width, 40.0f);
    EXPECT_FLOAT_EQ(wrapped.height, 60.0f);
    // A word whose style changes inside wraps whole.
    const TextLayout word =
        layoutText({"ab wo", "rd", "s x"}, {RunFont{20}, RunFont{20}, RunFont{20}}, 60.0f, metrics);
    // "ab words" needs 80 pixels and "words x" 70, both over the wrap of 60, so each word gets its
    // own line. The pieces "wo", "rd" and "s" stay together although they come from three runs.
    EXPECT_EQ(lines(word), (std::vector<std::string>{"ab", "words", "x"}));
}

}  // namespace
}  // namespace engine::test
