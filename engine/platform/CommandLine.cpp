#include "engine/platform/CommandLine.h"

#include <charconv>
#include <string_view>

namespace engine {

namespace {

// An argument as it may appear in an error line: control bytes replaced, long ones cut.
std::string shown(std::string_view pText) {
    constexpr std::size_t kMax = 80;
    std::string out = "\"";
    for (const char c : pText.substr(0, kMax)) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    return out + (pText.size() > kMax ? "...\"" : "\"");
}

std::optional<std::uint64_t> parseSeed(std::string_view pText) {
    std::uint64_t value = 0;
    const char* end = pText.data() + pText.size();
    const auto [stop, error] = std::from_chars(pText.data(), end, value, 10);
    if (pText.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

const char* CommandLine::usage() {
    return "usage: redlightrun [--data-dir DIR] [--seed N] [--play] [--fullscreen] [--headless] [--demo] "
           "[--frames N] [--screenshot FILE] [--size WxH]";
}

void CommandLine::error(const std::string& pMessage) {
    mErrors.push_back(pMessage);
}

namespace {

std::optional<std::pair<int, int>> parseSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> w = parseSeed(text.substr(0, x));
    const std::optional<std::uint64_t> h = parseSeed(text.substr(x + 1));
    auto fits = [](const std::optional<std::uint64_t>& v) { return v && *v >= 64 && *v <= 8192; };
    if (!fits(w) || !fits(h)) {
        return std::nullopt;
    }
    return std::pair<int, int>(static_cast<int>(*w), static_cast<int>(*h));
}

}  // namespace

CommandLine CommandLine::parse(int pArgc, const char* const* pArgv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < pArgc && pArgv != nullptr; ++i) {
        if (pArgv[i] != nullptr) {
            arguments.emplace_back(pArgv[i]);
        }
    }
    return parse(arguments);
}

CommandLine CommandLine::parse(const std::vector<std::string>& pArguments) {
    CommandLine line;
    for (std::size_t i = 0; i < pArguments.size(); ++i) {
        const std::string_view argument = pArguments[i];
        const std::size_t equals = argument.find('=');
        const bool isOption = argument.starts_with("--");
        const std::string_view name = isOption ? argument.substr(0, equals) : argument;
        std::optional<std::string_view> value;
        if (isOption && equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        }
        const bool takesValue = name == "--data-dir" || name == "--seed" || name == "--frames" ||
                                name == "--screenshot" || name == "--size";
        if (takesValue && !value) {
            // The next argument, unless it is another option.
            if (i + 1 < pArguments.size() && !pArguments[i + 1].starts_with("--")) {
                value = pArguments[++i];
            } else {
                line.error(std::string(name) + " needs a value");
                continue;
            }
        }
        if (name == "--data-dir") {
            if (value->empty() || value->find('\0') != std::string_view::npos) {
                line.error("--data-dir needs a folder name, got " + shown(*value));
            } else {
                line.mDataDir = std::filesystem::path(std::string(*value));
            }
        } else if (name == "--seed") {
            if (const std::optional<std::uint64_t> seed = parseSeed(*value)) {
                line.mSeed = seed;
            } else {
                line.error("--seed needs a whole number from 0 to 18446744073709551615, got " +
                           shown(*value));
            }
        } else if (name == "--frames") {
            const std::optional<std::uint64_t> frames = parseSeed(*value);
            if (frames && *frames >= 1 && *frames <= 1000000) {
                line.mFrames = static_cast<int>(*frames);
            } else {
                line.error("--frames needs a whole number from 1 to 1000000, got " + shown(*value));
            }
        } else if (name == "--screenshot") {
            if (value->empty() || value->find('\0') != std::string_view::npos) {
                line.error("--screenshot needs a file name, got " + shown(*value));
            } else {
                line.mScreenshot = std::filesystem::path(std::string(*value));
            }
        } else if (name == "--size") {
            if (const std::optional<std::pair<int, int>> size = parseSize(*value)) {
                line.mSize = size;
            } else {
                line.error("--size needs WIDTHxHEIGHT, each from 64 to 8192, got " + shown(*value));
            }
        } else if (name == "--play" || name == "--fullscreen" || name == "--headless" || name == "--demo") {
            if (value) {
                line.error(std::string(name) + " takes no value, got " + shown(argument));
            } else if (name == "--play") {
                line.mIsPlay = true;
            } else if (name == "--fullscreen") {
                line.mIsFullscreen = true;
            } else if (name == "--headless") {
                line.mIsHeadless = true;
            } else {
                line.mIsDemo = true;
            }
        } else if (isOption || argument.starts_with("-")) {
            line.error("unknown option " + shown(name));
        } else {
            line.error("unexpected argument " + shown(argument));
        }
    }
    return line;
}

}  // namespace engine
