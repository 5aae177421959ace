#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/LogType.h"

namespace engine {

// The engine log's file: every line, whatever its level, with the time of day and the level. Opening
// starts the file afresh and keeps the previous one beside it (name + ".1"). Writes may come from any
// thread; a file that has reached its limit takes one last line saying so and no more.
class LogFile {
public:
    static constexpr std::uintmax_t kDefaultLimit = 16u * 1024u * 1024u;

    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // False, with the reason in pError, when the file cannot be made (a read-only folder).
    bool open(const std::filesystem::path& pPath, std::string& pError, std::uintmax_t pLimit = kDefaultLimit);
    bool isOpen() const;
    const std::filesystem::path& path() const { return mPath; }
    void write(LogType pType, std::string_view pMessage);
    void close();

private:
    mutable std::mutex mMutex;
    std::FILE* mFile = nullptr;
    std::filesystem::path mPath;
    std::uintmax_t mLimit = kDefaultLimit;
    std::uintmax_t mWritten = 0;
    bool mIsFull = false;
};

}  // namespace engine
