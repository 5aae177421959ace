/*
 * Turns styled runs of UTF-8 text into lines of measured pieces. tokenize cuts each run into
 * words, blanks and line breaks, appending to one shared list so that a word can be tied to the
 * end of the run before it. layoutText walks that list and fills a LineBuilder, asking how wide
 * the line would become before it adds a word, and stores the built line at a break or a wrap.
 * Tokens are views into the caller's runs, while finished pieces own copies of their text, so the
 * result may outlive the input.
 */
#include "engine/sdl/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

enum class Kind { Word, Space, Break };

struct Token {
    Kind kind = Kind::Word;
    int run = 0;
    std::string_view text;
    bool cjk = false;
    // A word that goes on from the previous token's word (a style changed inside the word).
    bool glued = false;
};

// The length of the UTF-8 sequence at i (1 for a malformed byte) and its code point.
std::size_t sequence(std::string_view s, std::size_t i, char32_t& cp) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence, such
    // as a stray continuation byte.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n <= 1 || i + n > s.size()) {
        cp = n == 1 ? c : 0xFFFD;
        return 1;
    }
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for n = 2, 3 or 4. For the bytes
    // C3 A9, C3 leaves 3, and 3 << 6 | 0x29 gives U+00E9.
    cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is consumed here, so the caller reads the next byte afresh and a
        // valid character after a broken one is kept.
        if ((b & 0xC0) != 0x80) {
            cp = 0xFFFD;
            return 1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    return n;
}

bool isCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Characters a line may not start with: closing brackets and punctuation, small kana, the
// prolonged sound mark.
bool noBreakBefore(char32_t cp) {
    static constexpr std::u32string_view kClosing =
        U"!),.:;?]}\u00BB\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
        U"\u3017\u3019\u301F\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E"
        U"\u309D\u309E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5"
        U"\u30F6\u30FB\u30FC\u30FD\u30FE\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D"
        U"\uFF5D\uFF5E\uFF60\uFF61\uFF63\uFF64";
    return kClosing.find(cp) != std::u32string_view::npos;
}

// Characters a line may not end with: opening brackets and quotes.
bool noBreakAfter(char32_t cp) {
    static constexpr std::u32string_view kOpening =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08"
        U"\uFF3B\uFF5B\uFF5F\uFF62";
    return kOpening.find(cp) != std::u32string_view::npos;
}

// The first and the last code point of a token's text.
char32_t firstCodePoint(std::string_view s) {
    char32_t cp = 0;
    sequence(s, 0, cp);
    return cp;
}

// Needs a non-empty text, since size() - 1 would wrap around. Walks back over continuation bytes
// to the lead byte, then decodes from there.
char32_t lastCodePoint(std::string_view s) {
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
        --i;
    }
    char32_t cp = 0;
    sequence(s, i, cp);
    return cp;
}

void tokenize(std::string_view text, int run, std::vector<Token>& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            // "\r\n" within a run counts as one break, so it must be tested as a pair before
            // either byte is taken alone.
            const std::size_t n = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            out.push_back({Kind::Break, run, text.substr(i, 0), false, false});
            i += n;
            continue;
        }
        if (text[i] == ' ' || text[i] == '\t') {
            std::size_t end = i;
            while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) {
                ++end;
            }
            out.push_back({Kind::Space, run, text.substr(i, end - i), false, false});
            i = end;
            continue;
        }
        char32_t cp = 0;
        std::size_t n = sequence(text, i, cp);
        // A CJK character stays a token of its own, which is what lets a line break on either side
        // of it. Malformed bytes decode to U+FFFD, which is not CJK, so they stay inside the word.
        if (!isCjk(cp)) {
            // A word: up to a space, a break or a CJK character.
            std::size_t end = i + n;
            while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r' &&
                   text[end] != '\n') {
                char32_t next = 0;
                const std::size_t m = sequence(text, end, next);
                if (isCjk(next)) {
                    break;
                }
                end += m;
            }
            n = end - i;
        }
        const bool cjk = isCjk(cp);
        const std::string_view word = text.substr(i, n);
        // A word goes on from the previous one when a style changed inside it, and a line never
        // starts with closing punctuation nor ends with an opening bracket.
        const bool afterWord = !out.empty() && out.back().kind == Kind::Word;
        // Two neighbouring non-CJK words can only come from different runs, as within one run a
        // word stops at a blank, a break or a CJK character. For three CJK tokens of which the
        // last is U+3002, only that last one is glued, so a line may break after the first but not
        // after the second.
        const bool glued = afterWord && ((!cjk && !out.back().cjk) || noBreakBefore(firstCodePoint(word)) ||
                                         noBreakAfter(lastCodePoint(out.back().text)));
        out.push_back({Kind::Word, run, word, cjk, glued});
        i += n;
    }
}

// Collects the tokens of the line in progress. It holds references to the fonts and metrics, so
// both must outlive it.
class LineBuilder {
public:
    LineBuilder(const std::vector<RunFont>& fonts, TextMetrics& metrics) : mFonts(fonts), mMetrics(metrics) {}

    bool empty() const { return mTokens.empty(); }
    bool onlySpaces() const {
        return std::all_of(mTokens.begin(), mTokens.end(),
                           [](const Token& t) { return t.kind == Kind::Space; });
    }
    void add(const Token& t) { mTokens.push_back(t); }
    void clear() { mTokens.clear(); }
    // The line's width with the tokens added.
    float widthWith(const Token* first, std::size_t count) {
        mTokens.insert(mTokens.end(), first, first + count);
        const float w = build(false).width;
        mTokens.resize(mTokens.size() - count);
        return w;
    }
    float widthWith(const Token& t) { return widthWith(&t, 1); }
    // Trailing spaces dropped; emptyRun sets the height of an empty line.
    TextLine build(bool trim, int emptyRun = 0) {
        std::size_t end = mTokens.size();
        while (trim && end > 0 && mTokens[end - 1].kind == Kind::Space) {
            --end;
        }
        TextLine line;
        for (std::size_t k = 0; k < end; ++k) {
            const Token& t = mTokens[k];
            // Neighbouring tokens of one run are joined into one piece, so the metrics measure
            // their text together instead of adding up separate token widths.
            if (line.pieces.empty() || line.pieces.back().run != t.run) {
                TextPiece piece;
                piece.run = t.run;
                line.pieces.push_back(std::move(piece));
            }
            line.pieces.back().text += t.text;
        }
        for (TextPiece& piece : line.pieces) {
            const RunFont& f = font(piece.run);
            piece.x = line.width;
            piece.width = mMetrics.width(piece.text, f);
            line.width += piece.width;
            line.height = std::max(line.height, mMetrics.lineHeight(f));
            line.ascent = std::max(line.ascent, mMetrics.ascent(f));
        }
        // Reached for a blank line and for one whose spaces were all trimmed; without a font to go
        // by, its height would be 0.
        if (line.pieces.empty()) {
            line.height = mMetrics.lineHeight(font(emptyRun));
            line.ascent = mMetrics.ascent(font(emptyRun));
        }
        return line;
    }

private:
    const RunFont& font(int run) const {
        // Stands in for a run that has no entry in fonts. It is static because the method returns
        // a reference.
        static const RunFont kDefault;
        return run >= 0 && static_cast<std::size_t>(run) < mFonts.size()
                   ? mFonts[static_cast<std::size_t>(run)]
                   : kDefault;
    }

    const std::vector<RunFont>& mFonts;
    TextMetrics& mMetrics;
    std::vector<Token> mTokens;
};

}  // namespace

TextLayout layoutText(const std::vector<std::string_view>& runs, const std::vector<RunFont>& fonts,
                      float wrapWidth, TextMetrics& metrics) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        tokenize(runs[r], static_cast<int>(r), tokens);
    }
    TextLayout layout;
    LineBuilder line(fonts, metrics);
    // The run whose font gives a line without pieces its height; run 0 when there are no tokens at
    // all.
    int lastRun = 0;
    const auto endLine = [&] {
        layout.lines.push_back(line.build(true, lastRun));
        line.clear();
    };
    const bool wraps = wrapWidth > 0.0f;
    // Ends the line when it has words; a line of spaces only is dropped at a wrap.
    const auto wrap = [&] {
        if (!line.empty() && !line.onlySpaces()) {
            endLine();
        } else {
            line.clear();
        }
    };
    // Tries the current line first, then a fresh one, and splits the word only when it fits on
    // neither.
    const auto placeWord = [&](const Token& t) {
        if (!wraps || line.widthWith(t) <= wrapWidth) {
            line.add(t);
            return;
        }
        // From here on the line is empty, so the widths measured below are those of the word or
        // its part alone.
        wrap();
        if (line.widthWith(t) <= wrapWidth) {
            line.add(t);
            return;
        }
        // Wider than a whole line: broken between characters, at least one on each line.
        std::string_view rest = t.text;
        while (!rest.empty()) {
            std::size_t take = 0;
            std::size_t next = 0;
            while (next < rest.size()) {
                char32_t cp = 0;
                const std::size_t n = sequence(rest, next, cp);
                // The test is skipped for the first character, so each pass takes at least one and
                // the loop ends even when a single character is wider than wrapWidth. With 10 px
                // characters and a width of 35, "abcdefgh" becomes "abc", "def" and "gh".
                if (take > 0 &&
                    line.widthWith({Kind::Word, t.run, rest.substr(0, next + n), false, false}) > wrapWidth) {
                    break;
                }
                next += n;
                take = next;
            }
            line.add({Kind::Word, t.run, rest.substr(0, take), false, false});
            rest.remove_prefix(take);
            // The last part stays on the open line, so the text that follows can continue behind
            // it.
            if (!rest.empty()) {
                endLine();
            }
        }
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // Set before a break is handled, so a blank line takes the height of the run that holds
        // its line break.
        lastRun = t.run;
        if (t.kind == Kind::Break) {
            endLine();
            continue;
        }
        if (t.kind == Kind::Space) {
            // Spaces are added without a width check: endLine trims them if they end the line, and
            // they count in the width once a word follows.
            line.add(t);
            continue;
        }
        // A word in several styles wraps as one.
        std::size_t end = i + 1;
        // Breaks and spaces are never glued, so the group stops at them.
        while (end < tokens.size() && tokens[end].glued) {
            ++end;
        }
        const std::size_t count = end - i;
        if (count == 1) {
            placeWord(t);
            continue;
        }
        if (wraps && line.widthWith(&tokens[i], count) > wrapWidth) {
            wrap();
        }
        // Measured again because wrap may have emptied the line. A group too wide even for a fresh
        // line is placed token by token, and may then part between its tokens.
        if (!wraps || line.widthWith(&tokens[i], count) <= wrapWidth) {
            for (std::size_t k = i; k < end; ++k) {
                line.add(tokens[k]);
            }
        } else {
            for (std::size_t k = i; k < end; ++k) {
                placeWord(tokens[k]);
            }
        }
        lastRun = tokens[end - 1].run;
        // The loop's own increment then moves on to the first token after the group.
        i = end - 1;
    }
    // Stores the last line even when it is empty, so "a\n" gives two lines and empty input gives
    // one.
    endLine();
    for (const TextLine& l : layout.lines) {
        layout.width = std::max(layout.width, l.width);
        layout.height += l.height;
    }
    return layout;
}

}  // namespace engine
