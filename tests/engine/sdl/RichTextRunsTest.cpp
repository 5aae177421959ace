/*
 * Parses marked-up text into styled runs and compares them with expected ones in a compact written
 * form. A helper turns a run into that form, so a table case is just the input and a list of
 * strings. A second test joins the runs' text and holds it against the tag-stripping function, so
 * the two ways of reading the markup cannot drift apart.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/sdl/RichText.h"

namespace engine::test {
namespace {

// A run written as text|flags: b bold, i italic, c=RRGGBBAA colour, s=N size.
std::string describe(const RichTextRun& run) {
    // Flags follow in a fixed order, b, i, c, s, with nothing between them: a red run of size 20
    // reads "y|c=ff0000ffs=20". The expected strings rely on that order.
    std::string out = run.text + "|";
    if (run.bold) {
        out += "b";
    }
    if (run.italic) {
        out += "i";
    }
    if (run.hasColor) {
        // "c=", eight hex digits and the closing zero take 11 of the 16 bytes.
        char hex[16];
        const Color32 c(run.color);
        std::snprintf(hex, sizeof hex, "c=%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
        out += hex;
    }
    // A size of 0 means the run sets none. The cast drops the fraction, so 12.5 is written as
    // s=12.
    if (run.size > 0.0f) {
        out += "s=" + std::to_string(static_cast<int>(run.size));
    }
    return out;
}

TEST(RichTextRunsTest, TagsMakeStyledRuns) {
    struct Case {
        const char* text;
        std::vector<std::string> runs;
    };
    // Neighbouring runs of equal style are expected as one: "grey" and "GRAY" give the same
    // colour, so two tagged letters become the single run "gg". Empty text gives no run at all,
    // not an empty one.
    const Case cases[] = {
        {"plain", {"plain|"}},
        {"", {}},
        {"<b>bold</b> plain", {"bold|b", " plain|"}},
        {"<B>a</B><I>b</i>", {"a|b", "b|i"}},
        {"<color=#ff0000>r</color>", {"r|c=ff0000ff"}},
        {"<color=#00ff0080>g</color>", {"g|c=00ff0080"}},
        {"<color=red>r</color><color=\"blue\">b</color>", {"r|c=ff0000ff", "b|c=0000ffff"}},
        {"<color=grey>g</color><color=GRAY>g</color>", {"gg|c=808080ff"}},
        // Nested: the inner tag wins until it closes.
        {"<color=red>a<color=blue>b</color>c</color>", {"a|c=ff0000ff", "b|c=0000ffff", "c|c=ff0000ff"}},
        {"<b>a<i>b</i>c</b>", {"a|b", "b|bi", "c|b"}},
        {"<size=40>big<size=10>small</size>big</size>", {"big|s=40", "small|s=10", "big|s=40"}},
        // Crossed tags close their own kind.
        {"<b>a<i>b</b>c</i>", {"a|b", "b|bi", "c|i"}},
        // Unclosed tags last to the end.
        {"<b>to the end", {"to the end|b"}},
        {"<color=red>x<size=20>y", {"x|c=ff0000ff", "y|c=ff0000ffs=20"}},
        // Bad values, unknown tags and stray closing tags stay as text.
        {"<color=#12345>x</color>", {"<color=#12345>x</color>|"}},
        {"<color=purple>x", {"<color=purple>x|"}},
        {"<size=0>x<size=-3>y<size=big>z", {"<size=0>x<size=-3>y<size=big>z|"}},
        {"</b>x</color>", {"</b>x</color>|"}},
        {"<u>x</u>", {"<u>x</u>|"}},
        {"<b=1>x", {"<b=1>x|"}},
        {"a < b > c", {"a < b > c|"}},
        {"open <b", {"open <b|"}},
        {"<material=2>m</material>", {"m|"}},
        {"<size=12.5>f</size>", {"f|s=12"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const RichTextRun& run : parseRichText(c.text)) {
            got.push_back(describe(run));
        }
        // Comparing whole lists also catches a missing, extra or misplaced run.
        EXPECT_EQ(got, c.runs) << c.text;
    }
}

TEST(RichTextRunsTest, RunsSpellTheStrippedText) {
    for (const char* text : {"<b>Boss</b> ahead", "<color=#ff0000ff>RED</color> <size=40>x</size>",
                             "a < b > c", "<unknown>x</unknown>"}) {
        std::string joined;
        for (const RichTextRun& run : parseRichText(text)) {
            joined += run.text;
        }
        // A tag left in the text by one function but removed by the other would show here.
        EXPECT_EQ(joined, stripRichText(text)) << text;
    }
}

}  // namespace
}  // namespace engine::test
