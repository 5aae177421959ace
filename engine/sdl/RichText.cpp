/*
 * Reads inline style tags in two ways that share the tag names but differ in strictness.
 * styleTagLength() and stripRichText() judge a tag by its name alone, while parseRichText() passes
 * each candidate to StyleStack::apply(), which also checks the value and whether a closing tag has
 * something to close. A size tag with the value abc is therefore removed by stripRichText() but
 * kept as text by parseRichText(). Both scan bytes, which suits UTF-8 because the bytes of a
 * multi-byte character never equal an angle bracket.
 */
#include "engine/sdl/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {

namespace {

// Only name is lowered, so known has to be given in lower case.
bool sameName(std::string_view name, std::string_view known) {
    if (name.size() != known.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) != known[i]) {
            return false;
        }
    }
    return true;
}

bool isStyleTag(std::string_view tag) {
    // tag is what stands between < and >.
    if (!tag.empty() && tag.front() == '/') {
        tag.remove_prefix(1);
    }
    const std::size_t equals = tag.find('=');
    // Without an equals sign find() gives npos and substr() takes the whole tag. What follows the
    // sign is not looked at here.
    const std::string_view name = tag.substr(0, equals);
    static constexpr std::array<std::string_view, 5> kNames = {"b", "i", "color", "size", "material"};
    for (const std::string_view known : kNames) {
        if (sameName(name, known)) {
            return true;
        }
    }
    return false;
}

// Takes off one pair of matching quotes; a lone or mismatched quote stays and makes the value fail
// later.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

std::optional<Color> parseColor(std::string_view value) {
    value = unquoted(value);
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) {
            return std::nullopt;
        }
        // Alpha starts at 1 and is overwritten only by an eight-digit value. For #ff8000 the pairs
        // are 255, 128 and 0, giving 1, about 0.502 and 0.
        std::array<float, 4> c{0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t k = 0; k < value.size() / 2; ++k) {
            const int hi = hexDigit(value[2 * k]);
            const int lo = hexDigit(value[2 * k + 1]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color(c[0], c[1], c[2], c[3]);
    }
    // The names are in lower case because sameName() lowers only its first argument.
    static const std::array<std::pair<std::string_view, Color>, 11> kNamed = {{
        {"red", Color::red()},
        {"green", Color(0.0f, 128.0f / 255.0f, 0.0f)},
        {"blue", Color::blue()},
        {"white", Color::white()},
        {"black", Color::black()},
        {"yellow", Color(1.0f, 1.0f, 0.0f)},
        {"orange", Color(1.0f, 165.0f / 255.0f, 0.0f)},
        {"cyan", Color::cyan()},
        {"magenta", Color::magenta()},
        {"grey", Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f)},
        {"gray", Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f)},
    }};
    for (const auto& [name, color] : kNamed) {
        if (sameName(value, name)) {
            return color;
        }
    }
    return std::nullopt;
}

std::optional<float> parseSize(std::string_view value) {
    value = unquoted(value);
    float size = 0.0f;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The end check refuses trailing characters, as in 12px. from_chars also accepts inf and nan,
    // which isfinite() turns away.
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || size <= 0.0f) {
        return std::nullopt;
    }
    return size;
}

// The style in force: one stack per tag name, the innermost last.
struct StyleStack {
    // Bold and italic carry no value, so a depth is enough: two nested bold tags need two closing
    // ones before the text is plain again.
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;

    // The run it returns has no text yet; parseRichText() fills that in.
    RichTextRun current() const {
        RichTextRun run;
        run.bold = bold > 0;
        run.italic = italic > 0;
        run.hasColor = !colors.empty();
        if (run.hasColor) {
            run.color = colors.back();
        }
        run.size = sizes.empty() ? 0.0f : sizes.back();
        return run;
    }

    // Applies the tag (between < and >); false when it is not a tag this parser takes.
    bool apply(std::string_view tag) {
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) {
            tag.remove_prefix(1);
        }
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const bool hasValue = equals != std::string_view::npos;
        const std::string_view value = hasValue ? tag.substr(equals + 1) : std::string_view();
        if (closing && hasValue) {
            return false;
        }
        if (sameName(name, "b") || sameName(name, "i")) {
            int& depth = sameName(name, "b") ? bold : italic;
            // Refusing a closing tag at depth 0 keeps the depth from going negative, which would
            // swallow the next opening tag.
            if (hasValue || (closing && depth == 0)) {
                return false;
            }
            depth += closing ? -1 : 1;
            return true;
        }
        if (sameName(name, "color")) {
            if (closing) {
                return pop(colors);
            }
            // A colour tag without a value ends as nullopt and is refused like one with a bad
            // value.
            const std::optional<Color> c = hasValue ? parseColor(value) : std::nullopt;
            if (c) {
                colors.push_back(*c);
            }
            return c.has_value();
        }
        if (sameName(name, "size")) {
            if (closing) {
                return pop(sizes);
            }
            const std::optional<float> s = hasValue ? parseSize(value) : std::nullopt;
            if (s) {
                sizes.push_back(*s);
            }
            return s.has_value();
        }
        // Accepted but not recorded, so a closing material tag is taken even when none was opened.
        if (sameName(name, "material")) {
            return closing || hasValue;
        }
        return false;
    }

    template <typename T>
    static bool pop(std::vector<T>& stack) {
        if (stack.empty()) {
            return false;
        }
        stack.pop_back();
        return true;
    }
};

bool sameStyle(const RichTextRun& a, const RichTextRun& b) {
    // The colour counts only when both runs have one; otherwise the field holds an unused default.
    return a.bold == b.bold && a.italic == b.italic && a.hasColor == b.hasColor && a.size == b.size &&
           (!a.hasColor || a.color == b.color);
}

}  // namespace

std::size_t styleTagLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '<') {
        return 0;
    }
    // Takes the nearest closing bracket. When another opening bracket stands before it, the name
    // does not match and the result is 0, but a later call at the inner bracket can still find its
    // tag.
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos || !isStyleTag(text.substr(at + 1, close - at - 1))) {
        return 0;
    }
    return close + 1 - at;
}

std::string stripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t tag = styleTagLength(text, i); tag > 0) {
            i += tag;
            continue;
        }
        out += text[i];
        ++i;
    }
    return out;
}

std::vector<RichTextRun> parseRichText(std::string_view text) {
    std::vector<RichTextRun> runs;
    StyleStack styles;
    // pending holds the style in force and the text gathered in it so far.
    RichTextRun pending = styles.current();
    // Ends the pending run. A bold tag opened and closed with no text between leaves no run, and
    // the text after it joins the run before.
    const auto finish = [&] {
        if (pending.text.empty()) {
            return;
        }
        if (!runs.empty() && sameStyle(runs.back(), pending)) {
            runs.back().text += pending.text;
        } else {
            runs.push_back(std::move(pending));
        }
        // The text may have been moved out or merged, so pending starts afresh.
        pending = RichTextRun{};
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                // apply() changes nothing when it refuses the tag.
                if (styles.apply(text.substr(i + 1, close - i - 1))) {
                    // The gathered text belongs to the style before this tag, so it is stored
                    // before pending takes the new one. For a, bold b, then plain c, this yields
                    // three runs.
                    finish();
                    pending = styles.current();
                    i = close + 1;
                    continue;
                }
            }
        }
        // A refused tag gives up only its opening bracket here; the scan goes on with the next
        // byte, so a valid tag further inside is still found.
        pending.text += text[i];
        ++i;
    }
    finish();
    return runs;
}

}  // namespace engine
