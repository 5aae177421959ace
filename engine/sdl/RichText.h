#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// The text without its style tags (<b>, <i>, <color=...>, <size=...>, <material=...> and their
// closing tags, in any case); anything else between < and > is kept as written.
std::string stripRichText(std::string_view text);

// The length in bytes of the style tag that starts at byte `at` of the text (one that
// stripRichText removes, from its '<' to its '>'); 0 when none starts there.
std::size_t styleTagLength(std::string_view text, std::size_t at);

// A piece of text in one style. hasColor: a <color> tag set color (else the text's own colour);
// size: from a <size> tag in the text's units, 0 for the text's own size.
struct RichTextRun {
    std::string text;
    Color color = Color::white();
    bool hasColor = false;
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
};

// The text split into styled runs. Tags (names in any case): <b>, <i>, <color=#rrggbb>,
// <color=#rrggbbaa>, <color=NAME> (red, green, blue, white, black, yellow, orange, cyan, magenta,
// grey, gray; the value may be quoted), <size=N> (N positive), nested, each closed by its own
// closing tag (the innermost open tag of that name). <material=...> is dropped. A tag with a bad
// value, an unknown tag and a closing tag with nothing open stay as text; an unclosed tag lasts to
// the end. Neighbouring runs of one style are merged; empty runs are dropped.
std::vector<RichTextRun> parseRichText(std::string_view text);

}  // namespace engine
