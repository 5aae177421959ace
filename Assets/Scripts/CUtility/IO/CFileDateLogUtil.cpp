/*
 * Turns a requested log path and a text into a time-stamped line in a file under dated folders.
 * tryLogToDateFolder drives the work: it gets the target from getDateFilePath, puts
 * getLogTimePrefix before the text and passes both to CFileUtil. The path and prefix helpers take
 * the time as an argument, so only tryLogToDateFolder reads the clock.
 */
#include "Assets/Scripts/CUtility/IO/CFileDateLogUtil.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "Assets/Scripts/CUtility/IO/CFileUtil.h"
#include "Assets/Scripts/CUtility/Lang/CStringUtil.h"
#include "Assets/Scripts/CUtility/Log/CLog.h"

namespace Assets::Scripts::CUtility::IO {

namespace fs = std::filesystem;
using Lang::CDateTime;
using Lang::CStringUtil;

namespace {

std::string twoDigits(int pValue) {
    char buffer[16];
    // The width is a minimum: 7 becomes "07", while a longer number is kept whole.
    std::snprintf(buffer, sizeof buffer, "%02d", pValue);
    return buffer;
}

std::string fourDigits(int pValue) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", pValue);
    return buffer;
}

}  // namespace

std::string CFileDateLogUtil::getDateFilePath(std::string_view pFilePath, const CDateTime& pNow) {
    const std::string dateFolders = fourDigits(pNow.year()) + "-" + twoDigits(pNow.month()) + "/" +
                                    twoDigits(pNow.month()) + twoDigits(pNow.day());
    const std::string fileName = CStringUtil::getFileName(pFilePath);
    // No separator at all: the file name is the whole path, dated in the current folder.
    if (fileName.size() == pFilePath.size()) {
        return dateFolders + "/" + fileName;
    }
    // Month and day sit between the original folder and the unchanged file name, so "logs/a.txt"
    // and "logs/b.txt" share a day folder but stay separate files.
    return CStringUtil::getFolderPath(pFilePath) + "/" + dateFolders + "/" + fileName;
}

std::string CFileDateLogUtil::getLogTimePrefix(const CDateTime& pNow) {
    return fourDigits(pNow.year()) + "-" + twoDigits(pNow.month()) + "-" + twoDigits(pNow.day()) + " " +
           twoDigits(pNow.hour()) + ":" + twoDigits(pNow.minute()) + ":" + twoDigits(pNow.second()) + " ";
}

void CFileDateLogUtil::tryLogToDateFolder(std::optional<std::string_view> pFilePath,
                                          std::optional<std::string_view> pStrLog) {
    // The whole body is inside the try, so the exceptions thrown here on purpose take the same
    // route to CLog::e as a failed write, and callers need no handling of their own.
    try {
        if (!pFilePath) {
            throw std::invalid_argument("CFileDateLogUtil.tryLogToDateFolder: the file path is absent");
        }
        const std::string fileName = CStringUtil::getFileName(*pFilePath);
        const fs::path datePath = getDateFilePath(*pFilePath, CDateTime::now());
        // Refused before any folder is made: the write could only fail.
        if (fileName.empty() || fileName == "." || fileName == "..") {
            throw fs::filesystem_error("the log path has no file name", datePath,
                                       std::make_error_code(std::errc::invalid_argument));
        }
        // No line ending is added here, since CFileUtil appends CR LF to what it writes.
        const std::string line = getLogTimePrefix(CDateTime::now()) + std::string(pStrLog.value_or(""));
        CFileUtil::appendToFileOrThrow(datePath, line);
    } catch (const std::exception& e) {
        Log::CLog::e(e);
    }
}

}  // namespace Assets::Scripts::CUtility::IO
