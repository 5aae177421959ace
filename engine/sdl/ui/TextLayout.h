#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The font of a run: pixel size and style.
struct RunFont {
    int size = 16;
    bool bold = false;
    bool italic = false;
};

// Measures text for the layout, in pixels.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float width(std::string_view text, const RunFont& font) = 0;
    virtual float lineHeight(const RunFont& font) = 0;
    virtual float ascent(const RunFont& font) = 0;
};

// A piece of one run on a line: x from the line's start.
struct TextPiece {
    std::string text;
    int run = 0;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // all lines
};

// Lays out runs of text (UTF-8; fonts[i] is the font of runs[i]): lines break at "\n", "\r\n" and
// "\r", and, for a wrapWidth above 0, before a word that would pass it (words part at spaces, and
// any two CJK characters part), spaces at a wrap dropped. A word wider than the whole width is
// broken between characters. Every line is as high as its tallest font.
TextLayout layoutText(const std::vector<std::string_view>& runs, const std::vector<RunFont>& fonts,
                      float wrapWidth, TextMetrics& metrics);

}  // namespace engine
