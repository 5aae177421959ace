#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The program's options:
//   --data-dir DIR   (or --data-dir=DIR) the persistent data folder instead of the XDG data home
//   --seed N         seed of the shared random source, a whole number from 0 to 2^64 - 1
//   --play           start a run at once
//   --fullscreen     open the window full screen
//   --headless       run without a window (no drawing, no sound, fixed frame time)
//   --demo           show the engine's demo scene
//   --frames N       run N frames (1 to 1000000), then quit
//   --screenshot FILE  write the last frame as a PNG (after --frames frames, 1 by default)
//   --size WxH       the window's (or the headless screen's) size in pixels, 64 to 8192 each
// Unknown options, stray arguments, bad values, an option given more than once and options that
// contradict each other (--demo with --play, --headless with --fullscreen, --fullscreen with --size)
// each give one error line in errors(); the options that were understood are kept. Arguments are
// quoted in those lines with shown().
class CommandLine {
public:
    // pArgv[0] is the program's name.
    static CommandLine parse(int pArgc, const char* const* pArgv);
    // The arguments after the program's name.
    static CommandLine parse(const std::vector<std::string>& pArguments);

    const std::optional<std::filesystem::path>& dataDir() const { return mDataDir; }
    const std::optional<std::uint64_t>& seed() const { return mSeed; }
    bool isPlay() const { return mIsPlay; }
    bool isFullscreen() const { return mIsFullscreen; }
    bool isHeadless() const { return mIsHeadless; }
    bool isDemo() const { return mIsDemo; }
    const std::optional<int>& frames() const { return mFrames; }
    const std::optional<std::filesystem::path>& screenshot() const { return mScreenshot; }
    // Width and height.
    const std::optional<std::pair<int, int>>& size() const { return mSize; }

    bool ok() const { return mErrors.empty(); }
    const std::vector<std::string>& errors() const { return mErrors; }
    static const char* usage();

    // pText quoted for a message on a terminal: printable ASCII and well-formed UTF-8 as they are;
    // backslash and quote, control characters, invalid UTF-8 bytes (\xNN) and the code points that
    // move or hide text (\uNNNN) escaped; at most 80 bytes.
    static std::string shown(std::string_view pText);

private:
    void error(const std::string& pMessage);
    void apply(std::string_view pName, std::string_view pValue);

    std::optional<std::filesystem::path> mDataDir;
    std::optional<std::uint64_t> mSeed;
    bool mIsPlay = false;
    bool mIsFullscreen = false;
    bool mIsHeadless = false;
    bool mIsDemo = false;
    std::optional<int> mFrames;
    std::optional<std::filesystem::path> mScreenshot;
    std::optional<std::pair<int, int>> mSize;
    std::vector<std::string> mErrors;
};

}  // namespace engine
