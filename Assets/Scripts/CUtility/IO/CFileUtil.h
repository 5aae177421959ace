#pragma once

#include <filesystem>
#include <string_view>

namespace Assets::Scripts::CUtility::IO {

// Writing text files: UTF-8 without byte-order mark, each text followed by CR LF, the file's folder
// created when missing. The file is closed before the call returns.
class CFileUtil {
public:
    CFileUtil() = delete;

    // Appends the text and CR LF. Failures are ignored; the result tells whether the write succeeded.
    static bool appendToFile(const std::filesystem::path& pFilePath, std::string_view pStr);
    // Replaces the file's content with the text and CR LF. Failures are ignored as above.
    static bool writeToFile(const std::filesystem::path& pFilePath, std::string_view pStr);

    // The same writes, raising std::filesystem::filesystem_error on failure.
    static void appendToFileOrThrow(const std::filesystem::path& pFilePath, std::string_view pStr);
    static void writeToFileOrThrow(const std::filesystem::path& pFilePath, std::string_view pStr);
};

}  // namespace Assets::Scripts::CUtility::IO
