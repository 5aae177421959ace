#pragma once

#include <optional>
#include <string_view>

namespace Assets::Scripts::CUtility::IO {

// Logging to a file path: the same dated log as CFileDateLogUtil.
class CFileLogUtil {
public:
    CFileLogUtil() = delete;

    // As CFileDateLogUtil::tryLogToDateFolder.
    static void tryLogToPath(std::optional<std::string_view> pFilePath,
                             std::optional<std::string_view> pStrLog);
};

}  // namespace Assets::Scripts::CUtility::IO
