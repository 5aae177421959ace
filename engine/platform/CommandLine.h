#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The program's options:
//   --data-dir DIR   (or --data-dir=DIR) the persistent data folder instead of the XDG data home
//   --seed N         seed of the shared random source, a whole number from 0 to 2^64 - 1
//   --play           start a run at once
//   --fullscreen     open the window full screen
// Unknown options, stray arguments and bad values each give one error line in errors(); the options
// that were understood are kept.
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

    bool ok() const { return mErrors.empty(); }
    const std::vector<std::string>& errors() const { return mErrors; }
    static const char* usage();

private:
    void error(const std::string& pMessage);

    std::optional<std::filesystem::path> mDataDir;
    std::optional<std::uint64_t> mSeed;
    bool mIsPlay = false;
    bool mIsFullscreen = false;
    std::vector<std::string> mErrors;
};

}  // namespace engine
