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

}  // namespace
}  // namespace engine::test
