#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CDateTime.h"

namespace Assets::Scripts::CUtility::IO {

// Dated log files: a requested path "logs/app.txt" written on 2024-03-07 goes to
// "logs/2024-03/0307/app.txt", one line "yyyy-MM-dd HH:mm:ss " + text + CR LF per entry.
class CFileDateLogUtil {
public:
    CFileDateLogUtil() = delete;

    // Appends one dated log line to the dated path of pFilePath, creating its folders. A failure
    // (absent path, no file name, unwritable folder, ...) is written to the error stream and goes
    // no further. An absent text is written as the empty text.
    static void tryLogToDateFolder(std::optional<std::string_view> pFilePath,
                                   std::optional<std::string_view> pStrLog);

    // The dated path of pFilePath at pNow. The path is split at its last "\" or, when it has none,
    // its last "/"; a path without any separator is dated in the current folder ("2024-03/0307/app.txt").
    static std::string getDateFilePath(std::string_view pFilePath, const Lang::CDateTime& pNow);
    // The line's time: "yyyy-MM-dd HH:mm:ss " with its trailing space.
    static std::string getLogTimePrefix(const Lang::CDateTime& pNow);
};

}  // namespace Assets::Scripts::CUtility::IO
