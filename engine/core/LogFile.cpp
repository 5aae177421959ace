/*
 * Appends timestamped lines to a log file until a byte limit is reached. One mutex guards the file
 * handle, the byte count and the full flag, so lines from several threads don't mix. Without an
 * open file, write drops the message.
 */
#include "engine/core/LogFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

// "14:03:27.512 " in local time.
std::string timeOfDay() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03ld ", local.tm_hour, local.tm_min, local.tm_sec,
                  now.tv_nsec / 1000000L);
    return text;
}

}  // namespace

LogFile::~LogFile() {
    close();
}

bool LogFile::open(const std::filesystem::path& pPath, std::string& pError, std::uintmax_t pLimit) {
    // close locks the non-recursive mutex itself, so it has to run before the lock further down.
    close();
    std::error_code ignored;
    if (std::filesystem::exists(pPath, ignored)) {
        std::filesystem::path previous = pPath;
        previous += ".1";
        // A failed rename is ignored; opening with "w" then empties the old file in place.
        std::filesystem::rename(pPath, previous, ignored);
    }
    std::FILE* file = std::fopen(pPath.c_str(), "w");
    if (file == nullptr) {
        pError = std::strerror(errno);
        return false;
    }
    const std::lock_guard lock(mMutex);
    mFile = file;
    mPath = pPath;
    mLimit = pLimit;
    mWritten = 0;
    mIsFull = false;
    return true;
}

bool LogFile::isOpen() const {
    const std::lock_guard lock(mMutex);
    return mFile != nullptr;
}

void LogFile::write(LogType pType, std::string_view pMessage) {
    const std::lock_guard lock(mMutex);
    if (mFile == nullptr || mIsFull) {
        return;
    }
    std::string line = timeOfDay();
    line += logTypeName(pType);
    line += ": ";
    // The 1 counts the newline. A line ending exactly at the limit still fits; the closing notice
    // may run past it.
    if (mWritten + line.size() + pMessage.size() + 1 > mLimit) {
        line += "the log file is full; later lines are not kept";
        mIsFull = true;
    } else {
        line += pMessage;
    }
    line += '\n';
    mWritten += std::fwrite(line.data(), 1, line.size(), mFile);
    std::fflush(mFile);
}

void LogFile::close() {
    const std::lock_guard lock(mMutex);
    if (mFile != nullptr) {
        std::fclose(mFile);
        mFile = nullptr;
    }
}

}  // namespace engine
