/*
 * Checks which tags are stripped from text and how long a style tag is, counted from its opening
 * bracket.
 */
#include <gtest/gtest.h>

#include "engine/sdl/RichText.h"

namespace engine::test {
namespace {

TEST(RichTextTest, StyleTagsGoOthersStay) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Boss</b> ahead", "Boss ahead"},
        {"<color=#ff0000ff>RED</color> <size=40>x</size>", "RED x"},
        {"<I>a</i><COLOR=red>b</Color>", "ab"},
        {"a < b > c", "a < b > c"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"open <b", "open <b"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(stripRichText(in), out) << in;
    }
}

TEST(RichTextTest, AStyleTagIsMeasuredFromItsOpeningBracket) {
    // By index: "<b>" starts at 1, "</B>" at 5, "<x>" at 9 and the unclosed "<color=red" at 13.
    const std::string_view text = "a<b>c</B><x>d<color=red";
    EXPECT_EQ(styleTagLength(text, 1), 3u);
    EXPECT_EQ(styleTagLength(text, 5), 4u);
    EXPECT_EQ(styleTagLength(text, 0), 0u) << "not at a bracket";
    EXPECT_EQ(styleTagLength(text, 9), 0u) << "not a style tag";
    EXPECT_EQ(styleTagLength(text, 13), 0u) << "never closed";
    // The text has 23 characters, so 99 lies past its end and must give 0 as well.
    EXPECT_EQ(styleTagLength(text, 99), 0u);
}

}  // namespace
}  // namespace engine::test
