/*
 * Writes one text per call, opening and closing the file each time. All four public methods end in
 * writeLine: the throwing pair chooses the fopen mode, and the bool pair wraps the throwing pair
 * and turns exceptions into false.
 */
#include "Assets/Scripts/CUtility/IO/CFileUtil.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

namespace Assets::Scripts::CUtility::IO {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const char* pWhat, const fs::path& pPath, int pErrno) {
    throw fs::filesystem_error(pWhat, pPath,
                               std::error_code(pErrno != 0 ? pErrno : EIO, std::generic_category()));
}

void writeLine(const fs::path& pFilePath, std::string_view pStr, const char* pMode) {
    const std::string& native = pFilePath.native();
    // An embedded NUL would silently cut the path short and write somewhere else.
    if (native.empty() || native.find('\0') != std::string::npos) {
        fail("invalid file path", pFilePath, EINVAL);
    }
    // A bare file name has an empty parent, for which there is nothing to create.
    if (const fs::path folder = pFilePath.parent_path(); !folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) {
            throw fs::filesystem_error("cannot create folder", folder, error);
        }
    }
    // Successful calls do not reset errno, so it is cleared to keep an older error out of the
    // report.
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(native.c_str(), pMode), std::fclose);
    if (!file) {
        fail("cannot open file", pFilePath, errno);
    }
    std::string line;
    line.reserve(pStr.size() + 2);
    line.append(pStr).append("\r\n");
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), file.get()) != line.size()) {
        fail("cannot write file", pFilePath, errno);
    }
    errno = 0;
    // Buffered data may reach the disk only on closing, so a full disk can first show here.
    // release() gives up ownership beforehand; otherwise the unique_ptr would close the file a
    // second time.
    if (std::fclose(file.release()) != 0) {
        fail("cannot close file", pFilePath, errno);
    }
}

}  // namespace

void CFileUtil::appendToFileOrThrow(const fs::path& pFilePath, std::string_view pStr) {
    // Binary mode keeps the CR LF as written on platforms that translate line ends.
    writeLine(pFilePath, pStr, "ab");
}

void CFileUtil::writeToFileOrThrow(const fs::path& pFilePath, std::string_view pStr) {
    // This mode empties the file on opening, so the old content is gone even if the write then
    // fails.
    writeLine(pFilePath, pStr, "wb");
}

bool CFileUtil::appendToFile(const fs::path& pFilePath, std::string_view pStr) {
    try {
        appendToFileOrThrow(pFilePath, pStr);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CFileUtil::writeToFile(const fs::path& pFilePath, std::string_view pStr) {
    try {
        writeToFileOrThrow(pFilePath, pStr);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Assets::Scripts::CUtility::IO
