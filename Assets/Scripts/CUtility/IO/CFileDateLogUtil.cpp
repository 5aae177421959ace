#include "Assets/Scripts/CUtility/IO/CFileDateLogUtil.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "Assets/Scripts/CUtility/IO/CFileUtil.h"
#include "Assets/Scripts/CUtility/Log/CLog.h"

namespace Assets::Scripts::CUtility::IO {

namespace fs = std::filesystem;
using Lang::CDateTime;

namespace {

// The position of the separator that splits folder and file name: the last "\" when there is
// one, else the last "/".
std::size_t separatorPosition(std::string_view pFilePath) {
    const auto backslash = pFilePath.rfind('\\');
    return backslash != std::string_view::npos ? backslash : pFilePath.rfind('/');
}

std::string twoDigits(int pValue) {
    char buffer[16];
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
    const auto separator = separatorPosition(pFilePath);
    if (separator == std::string_view::npos) {
        return dateFolders + "/" + std::string(pFilePath);
    }
    return std::string(pFilePath.substr(0, separator)) + "/" + dateFolders + "/" +
           std::string(pFilePath.substr(separator + 1));
}

std::string CFileDateLogUtil::getLogTimePrefix(const CDateTime& pNow) {
    return fourDigits(pNow.year()) + "-" + twoDigits(pNow.month()) + "-" + twoDigits(pNow.day()) + " " +
           twoDigits(pNow.hour()) + ":" + twoDigits(pNow.minute()) + ":" + twoDigits(pNow.second()) + " ";
}

void CFileDateLogUtil::tryLogToDateFolder(std::optional<std::string_view> pFilePath,
                                          std::optional<std::string_view> pStrLog) {
    try {
        if (!pFilePath) {
            throw std::invalid_argument("CFileDateLogUtil.tryLogToDateFolder: the file path is absent");
        }
        const auto separator = separatorPosition(*pFilePath);
        const std::string_view fileName =
            separator == std::string_view::npos ? *pFilePath : pFilePath->substr(separator + 1);
        const fs::path datePath = getDateFilePath(*pFilePath, CDateTime::now());
        // Refused before any folder is made: the write could only fail.
        if (fileName.empty() || fileName == "." || fileName == "..") {
            throw fs::filesystem_error("the log path has no file name", datePath,
                                       std::make_error_code(std::errc::invalid_argument));
        }
        const std::string line = getLogTimePrefix(CDateTime::now()) + std::string(pStrLog.value_or(""));
        CFileUtil::appendToFileOrThrow(datePath, line);
    } catch (const std::exception& e) {
        Log::CLog::e(e);
    }
}

}  // namespace Assets::Scripts::CUtility::IO
