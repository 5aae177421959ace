#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The program's options (help() describes each): --help, --version, --fullscreen, --windowed,
// --size WxH, --verbose, --play, --screen NAME, --boss N, --seed N, --data-dir DIR, --demo,
// --headless, --frames N, --screenshot FILE, --autoplay, --runs N, --summary FILE; a value follows its option
// or is joined to it with "=". Unknown options, stray arguments, bad values, an option given more than once
// and options that contradict each other (--demo, --play, --screen and --boss with one another, --demo with
// --autoplay, --headless with
// --fullscreen or --windowed, --fullscreen with --windowed or --size) each give one error line in errors();
// the options that were understood are kept. Arguments are quoted in those lines with shown().
class CommandLine {
public:
    // pArgv[0] is the program's name.
    static CommandLine parse(int pArgc, const char* const* pArgv);
    // The arguments after the program's name.
    static CommandLine parse(const std::vector<std::string>& pArguments);

    const std::optional<std::filesystem::path>& dataDir() const { return mDataDir; }
    const std::optional<std::uint64_t>& seed() const { return mSeed; }
    bool isHelp() const { return mIsHelp; }
    bool isVersion() const { return mIsVersion; }
    bool isWindowed() const { return mIsWindowed; }
    bool isVerbose() const { return mIsVerbose; }
    bool isPlay() const { return mIsPlay; }
    // --screen's name (shop, bosses, language, ranking, ending) and --boss's stage (1 to 8).
    const std::optional<std::string>& screen() const { return mScreen; }
    const std::optional<int>& boss() const { return mBoss; }
    bool isFullscreen() const { return mIsFullscreen; }
    bool isHeadless() const { return mIsHeadless; }
    bool isDemo() const { return mIsDemo; }
    const std::optional<int>& frames() const { return mFrames; }
    const std::optional<std::filesystem::path>& screenshot() const { return mScreenshot; }
    bool isAutoplay() const { return mIsAutoplay; }
    const std::optional<int>& runs() const { return mRuns; }
    const std::optional<std::filesystem::path>& summary() const { return mSummary; }
    // Width and height.
    const std::optional<std::pair<int, int>>& size() const { return mSize; }

    bool ok() const { return mErrors.empty(); }
    const std::vector<std::string>& errors() const { return mErrors; }
    // One line: every option in brackets.
    static const char* usage();
    // The --help page: what the program is, each option on a line of its own, the keys.
    static const char* help();

    // pText quoted for a message on a terminal: printable ASCII and well-formed UTF-8 as they are;
    // backslash and quote, control characters, invalid UTF-8 bytes (\xNN) and the code points that
    // move or hide text (\uNNNN) escaped; at most 80 bytes.
    static std::string shown(std::string_view pText);

private:
    void error(const std::string& pMessage);
    void apply(std::string_view pName, std::string_view pValue);

    std::optional<std::filesystem::path> mDataDir;
    std::optional<std::uint64_t> mSeed;
    bool mIsHelp = false;
    bool mIsVersion = false;
    bool mIsWindowed = false;
    bool mIsVerbose = false;
    bool mIsPlay = false;
    std::optional<std::string> mScreen;
    std::optional<int> mBoss;
    bool mIsFullscreen = false;
    bool mIsHeadless = false;
    bool mIsDemo = false;
    std::optional<int> mFrames;
    std::optional<std::filesystem::path> mScreenshot;
    bool mIsAutoplay = false;
    std::optional<int> mRuns;
    std::optional<std::filesystem::path> mSummary;
    std::optional<std::pair<int, int>> mSize;
    std::vector<std::string> mErrors;
};

}  // namespace engine
