/*
 * Turns the program's arguments into a filled CommandLine, and builds the usage and help texts
 * from the same table that parsing uses. parse splits an argument into name and value, looks the
 * name up, turns away misuse and repeats, and hands the rest to apply, which checks the value and
 * sets the member. A fault becomes a line in mErrors and parsing goes on, so one call can report
 * several. Conflicts are looked for last, once the names given are known. Text from the user goes
 * through shown before it enters a message.
 */
#include "engine/platform/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

namespace engine {

namespace {

// Every option: its name, the name of its value in the help (none: it takes no value) and what it
// does. A new option is one line here and one branch in CommandLine::apply.
struct OptionRule {
    // The views refer to string literals, so parse can keep a name in its set without copying it.
    std::string_view name;
    std::string_view value;
    std::string_view help;
    bool takesValue() const { return !value.empty(); }
};

// The order here is the order in which usage and help list the options.
constexpr std::array kOptions = {
    OptionRule{"--help", "", "show this help and quit"},
    OptionRule{"--version", "", "show the version and quit"},
    OptionRule{"--fullscreen", "", "open full screen (Alt+Enter or F11 switch while playing)"},
    OptionRule{"--windowed", "", "open in a window"},
    OptionRule{"--size", "WxH", "the window's (or headless screen's) size in pixels, 64 to 8192 each"},
    OptionRule{"--verbose", "", "show the debug lines on the terminal too, not only in the log file"},
    OptionRule{"--play", "", "start a run at once"},
    OptionRule{"--screen", "NAME", "open a screen at once: shop, bosses, language, ranking or ending"},
    OptionRule{"--boss", "N", "start the fight against the boss of stage N (1 to 8) at once"},
    OptionRule{"--seed", "N", "seed of the random source, for a repeatable run (0 to 2^64 - 1)"},
    OptionRule{"--data-dir", "DIR", "where the settings and the log file are kept"},
    OptionRule{"--demo", "", "show the engine's demo scene"},
    OptionRule{"--headless", "", "run without a window (no drawing, no sound)"},
    OptionRule{"--frames", "N", "run N frames (1 to 1000000), then quit"},
    OptionRule{"--screenshot", "FILE", "write the last frame as a PNG (with --frames, 1 by default)"},
    OptionRule{"--autoplay", "",
               "the bot plays, one run after another (with --seed, the same way each time)"},
    OptionRule{"--runs", "N", "quit once N runs have ended (1 to 100000); headless, without a frame limit"},
    OptionRule{"--summary", "FILE", "append each run's summary to FILE, one line of JSON per run"},
};

// The screens --screen opens.
constexpr std::array<std::string_view, 5> kScreens = {"shop", "bosses", "language", "ranking", "ending"};

// Options that contradict each other.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kConflicts = {{
    {"--demo", "--play"},
    {"--demo", "--screen"},
    {"--demo", "--boss"},
    {"--play", "--screen"},
    {"--play", "--boss"},
    {"--screen", "--boss"},
    {"--demo", "--autoplay"},
    {"--headless", "--fullscreen"},
    {"--headless", "--windowed"},
    {"--fullscreen", "--windowed"},
    {"--fullscreen", "--size"},
}};

// The name must match in full, with its dashes and in the same case. The pointer leads into
// kOptions and stays valid for the whole run.
const OptionRule* findOption(std::string_view pName) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const OptionRule& pSpec) { return pSpec.name == pName; });
    return found == kOptions.end() ? nullptr : &*found;
}

// Accepts decimal digits and nothing else: a sign, a space or a trailing letter gives none, and so
// does a number past 2^64 - 1. Leading zeros are fine, so "007" is 7.
std::optional<std::uint64_t> parseNumber(std::string_view pText) {
    std::uint64_t value = 0;
    const char* end = pText.data() + pText.size();
    // stop is where the digits end. For "12x" the conversion succeeds with 12, but stop is not the
    // end of the text, so the whole is refused.
    const auto [stop, error] = std::from_chars(pText.data(), end, value, 10);
    if (pText.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Splits at the first lowercase x: "800x600" gives 800 and 600. In "800x600x2" the second part is
// "600x2", which parseNumber refuses.
std::optional<std::pair<int, int>> parseSize(std::string_view pText) {
    const std::size_t x = pText.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> w = parseNumber(pText.substr(0, x));
    const std::optional<std::uint64_t> h = parseNumber(pText.substr(x + 1));
    // The range is tested on the 64-bit values, so the casts to int below cannot lose anything. A
    // part that is no number fails here as well.
    auto fits = [](const std::optional<std::uint64_t>& v) { return v && *v >= 64 && *v <= 8192; };
    if (!fits(w) || !fits(h)) {
        return std::nullopt;
    }
    return std::pair<int, int>(static_cast<int>(*w), static_cast<int>(*h));
}

// The length of the well-formed UTF-8 sequence at the start of pText (shortest form, no
// surrogates, at most U+10FFFF) and its code point; 0 when it is not one.
std::size_t utf8Sequence(std::string_view pText, char32_t& pCode) {
    // pText must not be empty, since its first byte is read without a check. The bytes are made
    // unsigned because char may be signed, which would break the comparisons with 0xc2 and above.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(pText[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    // The smallest code point that needs this length. The bytes e0 80 80 decode to 0, below 0x800,
    // and are refused as an overlong form.
    char32_t least = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        // A continuation byte cannot start a sequence, c0 and c1 could only start overlong forms,
        // and f5 and above would pass U+10FFFF.
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (pText.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: e2 80 ae starts as 2, becomes 0x80, then 0x202e.
        code = (code << 6) | (byte(i) & 0x3f);
    }
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
        return 0;
    }
    pCode = code;
    return length;
}

// Code points that would move or hide text on a terminal: C1 controls, the line and paragraph
// separators, and the bidirectional embeddings, overrides and isolates.
bool isHiddenControl(char32_t pCode) {
    // U+FEFF, the byte order mark, is counted too because it shows nothing.
    return (pCode >= 0x80 && pCode <= 0x9f) || pCode == 0x2028 || pCode == 0x2029 ||
           (pCode >= 0x202a && pCode <= 0x202e) || (pCode >= 0x2066 && pCode <= 0x2069) || pCode == 0xfeff;
}

}  // namespace

std::string CommandLine::shown(std::string_view pText) {
    constexpr std::size_t kMax = 80;
    std::string out = "\"";
    std::size_t i = 0;
    // The limit counts bytes of pText, not of the result, which escapes can make longer. A
    // sequence that starts before byte 80 is kept whole.
    while (i < pText.size() && i < kMax) {
        const auto byte = static_cast<unsigned char>(pText[i]);
        char32_t code = 0;
        // The decoder sees the text up to its real end, not up to the limit, so the cut never
        // splits a character. For ASCII the length stays 0.
        const std::size_t length = byte >= 0x80 ? utf8Sequence(pText.substr(i), code) : 0;
        char escape[16];
        // Tested before the printable range, which holds both characters and would let them
        // through unescaped.
        if (byte == '\\' || byte == '"') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte >= 0x20 && byte < 0x7f) {
            out += static_cast<char>(byte);
        } else if (length > 0 && !isHiddenControl(code)) {
            out.append(pText.substr(i, length));
        } else if (length > 0) {
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(code));
            out += escape;
        } else {
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte));
            out += escape;
        }
        // ASCII and invalid bytes have length 0 and still move on by one; without this the loop
        // would not end.
        i += std::max<std::size_t>(length, 1);
    }
    // The dots stand inside the closing quote and appear only when some of the text was left out.
    return out + (i < pText.size() ? "...\"" : "\"");
}

const char* CommandLine::usage() {
    // Built on the first call and kept in a static string, so the pointer returned stays valid
    // after the call.
    static const std::string text = [] {
        std::string line = "usage: redlightrun";
        for (const OptionRule& option : kOptions) {
            line += " [" + std::string(option.name);
            if (option.takesValue()) {
                line += " " + std::string(option.value);
            }
            line += "]";
        }
        return line;
    }();
    return text.c_str();
}

const char* CommandLine::help() {
    static const std::string text = [] {
        std::string page =
            "usage: redlightrun [OPTION]...\n"
            "An arcade car chase seen from above: steer away from the police.\n\n";
        for (const OptionRule& option : kOptions) {
            std::string name = "  " + std::string(option.name);
            if (option.takesValue()) {
                name += " " + std::string(option.value);
            }
            // Pads the name column to 22 characters so the descriptions line up. "  --size WxH"
            // has 12 and gets 10 spaces; a name of more than 20 would still keep two spaces before
            // its description.
            name.resize(std::max<std::size_t>(name.size() + 2, 22), ' ');
            page += name + std::string(option.help) + "\n";
        }
        page +=
            "\nWhile playing: the arrow keys, the wheel (drag it), or a controller's left stick or\n"
            "triggers steer; Escape, P or a controller's Start pause; Alt+Enter or F11 switch full\n"
            "screen. Settings and the log file (redlightrun.log) are kept in the data folder:\n"
            "--data-dir, else $XDG_DATA_HOME/RedLightRun or ~/.local/share/RedLightRun.";
        return page;
    }();
    return text.c_str();
}

// Adding a line makes ok() false but stops nothing: parse continues with the next argument.
void CommandLine::error(const std::string& pMessage) {
    mErrors.push_back(pMessage);
}

// Copies the arguments into strings and leaves the work to the other parse. The program's name is
// skipped, and a null array or null entries are tolerated.
CommandLine CommandLine::parse(int pArgc, const char* const* pArgv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < pArgc && pArgv != nullptr; ++i) {
        if (pArgv[i] != nullptr) {
            arguments.emplace_back(pArgv[i]);
        }
    }
    return parse(arguments);
}

// pName comes from kOptions, so it is a known option, and pValue is empty for one that takes no
// value. A bad value adds an error and leaves the member as it was. An option in the table without
// a branch here would be accepted and do nothing.
void CommandLine::apply(std::string_view pName, std::string_view pValue) {
    if (pName == "--data-dir") {
        // A system call would end the name at a NUL byte and so open another path than the one
        // given. An argument from the vector form of parse can contain one.
        if (pValue.empty() || pValue.find('\0') != std::string_view::npos) {
            error("--data-dir needs a folder name, got " + shown(pValue));
        } else {
            mDataDir = std::filesystem::path(std::string(pValue));
        }
    } else if (pName == "--seed") {
        // The condition asks whether there is a number, not whether it is nonzero, so seed 0 is
        // accepted.
        if (const std::optional<std::uint64_t> seed = parseNumber(pValue)) {
            mSeed = seed;
        } else {
            error("--seed needs a whole number from 0 to 18446744073709551615, got " + shown(pValue));
        }
    } else if (pName == "--frames") {
        const std::optional<std::uint64_t> frames = parseNumber(pValue);
        // Checked while still 64 bits wide: a huge number is refused here rather than cut down by
        // the cast to int.
        if (frames && *frames >= 1 && *frames <= 1000000) {
            mFrames = static_cast<int>(*frames);
        } else {
            error("--frames needs a whole number from 1 to 1000000, got " + shown(pValue));
        }
    } else if (pName == "--screenshot") {
        if (pValue.empty() || pValue.find('\0') != std::string_view::npos) {
            error("--screenshot needs a file name, got " + shown(pValue));
        } else {
            mScreenshot = std::filesystem::path(std::string(pValue));
        }
    } else if (pName == "--size") {
        if (const std::optional<std::pair<int, int>> size = parseSize(pValue)) {
            mSize = size;
        } else {
            error("--size needs WIDTHxHEIGHT, each from 64 to 8192, got " + shown(pValue));
        }
    } else if (pName == "--screen") {
        if (std::find(kScreens.begin(), kScreens.end(), pValue) != kScreens.end()) {
            mScreen = std::string(pValue);
        } else {
            error("--screen needs shop, bosses, language, ranking or ending, got " + shown(pValue));
        }
    } else if (pName == "--boss") {
        // Stages count from 1, so 0 is refused like 9.
        if (const std::optional<std::uint64_t> stage = parseNumber(pValue);
            stage && *stage >= 1 && *stage <= 8) {
            mBoss = static_cast<int>(*stage);
        } else {
            error("--boss needs a stage from 1 to 8, got " + shown(pValue));
        }
    } else if (pName == "--runs") {
        const std::optional<std::uint64_t> runs = parseNumber(pValue);
        if (runs && *runs >= 1 && *runs <= 100000) {
            mRuns = static_cast<int>(*runs);
        } else {
            error("--runs needs a whole number from 1 to 100000, got " + shown(pValue));
        }
    } else if (pName == "--summary") {
        if (pValue.empty() || pValue.find('\0') != std::string_view::npos) {
            error("--summary needs a file name, got " + shown(pValue));
        } else {
            mSummary = std::filesystem::path(std::string(pValue));
        }
    } else if (pName == "--autoplay") {
        mIsAutoplay = true;
    } else if (pName == "--help") {
        mIsHelp = true;
    } else if (pName == "--version") {
        mIsVersion = true;
    } else if (pName == "--windowed") {
        mIsWindowed = true;
    } else if (pName == "--verbose") {
        mIsVerbose = true;
    } else if (pName == "--play") {
        mIsPlay = true;
    } else if (pName == "--fullscreen") {
        mIsFullscreen = true;
    } else if (pName == "--headless") {
        mIsHeadless = true;
    } else if (pName == "--demo") {
        mIsDemo = true;
    }
}

// The views made here refer to pArguments, which outlives them. What apply stores is copied, so
// the result does not depend on the arguments afterwards.
CommandLine CommandLine::parse(const std::vector<std::string>& pArguments) {
    CommandLine line;
    // Options seen so far, by their name in the table. One refused for a missing or unwanted value
    // is not entered, so a later correct use of it still counts.
    std::set<std::string_view> given;
    for (std::size_t i = 0; i < pArguments.size(); ++i) {
        const std::string_view argument = pArguments[i];
        const bool isOption = argument.starts_with("--");
        // Only an option is split at "=". A stray argument such as "a=b" stays whole and is quoted
        // whole in its error.
        const std::size_t equals = isOption ? argument.find('=') : std::string_view::npos;
        const std::string_view name = argument.substr(0, equals);
        const OptionRule* option = isOption ? findOption(name) : nullptr;
        if (option == nullptr) {
            // A single dash, as in "-h", is reported as an unknown option too. For "--foo=1" only
            // "--foo" is quoted.
            line.error(argument.starts_with("-") ? "unknown option " + shown(name)
                                                 : "unexpected argument " + shown(argument));
            continue;
        }
        // Unset means no "=" was there, whereas "--data-dir=" gives a value that is set but empty,
        // which apply then refuses.
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        }
        if (option->takesValue() && !value) {
            // The next argument, unless it is another option.
            if (i + 1 < pArguments.size() && !pArguments[i + 1].starts_with("--")) {
                // Moving i on keeps the value from being read again as an argument. "-5" is taken
                // as a value here; one that begins with two dashes has to be joined with "=".
                value = pArguments[++i];
            } else {
                line.error(std::string(option->name) + " needs a value");
                continue;
            }
        }
        // Even "--play=" is refused, since its empty value is set.
        if (!option->takesValue() && value) {
            line.error(std::string(option->name) + " takes no value, got " + shown(argument));
            continue;
        }
        // The first use wins. The name is entered before its value is checked, so a second use is
        // an error even when the first value was bad.
        if (!given.insert(option->name).second) {
            line.error(std::string(option->name) + " is given more than once");
            continue;
        }
        line.apply(option->name, value.value_or(std::string_view()));
    }
    // Works on the names given, so order does not matter and an option with a bad value still
    // conflicts. Both options keep their effect on the result; the caller learns of the clash
    // through errors().
    for (const auto& [first, second] : kConflicts) {
        if (given.count(first) != 0 && given.count(second) != 0) {
            line.error(std::string(first) + " and " + std::string(second) + " cannot be used together");
        }
    }
    return line;
}

}  // namespace engine
