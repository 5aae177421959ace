#include "Assets/Scripts/UUtility/IO/USqliteCopyUtil.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace Assets::Scripts::UUtility::IO {

namespace fs = std::filesystem;

namespace {

// A name stays inside the folder it is joined to: no NUL (the system would cut the path there), no
// leading "/" and no ".." part.
bool isNameInsideFolder(std::string_view pName) {
    if (pName.find('\0') != std::string_view::npos || (!pName.empty() && pName.front() == '/')) {
        return false;
    }
    std::size_t start = 0;
    while (start <= pName.size()) {
        std::size_t end = pName.find('/', start);
        if (end == std::string_view::npos) {
            end = pName.size();
        }
        if (pName.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The bytes of a packaged file reached through an address. This engine makes no web requests and
// its packaged files are plain files, so the read always fails.
std::optional<std::vector<char>> readPackagedAddress(const std::string& /*pAddress*/) {
    return std::nullopt;
}

bool writeAll(const fs::path& pPath, const std::vector<char>& pBytes) {
    std::ofstream out(pPath, std::ios::binary | std::ios::trunc);
    out.write(pBytes.data(), static_cast<std::streamsize>(pBytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// Copies pSource (or writes pBytes when given) to a temporary file beside pDestination, then renames
// it over pDestination. False, with the temporary file removed, when any step fails.
bool replaceFile(const fs::path& pDestination, const fs::path* pSource, const std::vector<char>* pBytes,
                 std::error_code& pError) {
    fs::path temporary = pDestination;
    temporary += ".copying";
    bool isWritten = false;
    if (pSource != nullptr) {
        isWritten = fs::copy_file(*pSource, temporary, fs::copy_options::overwrite_existing, pError);
    } else if (pBytes != nullptr) {
        isWritten = writeAll(temporary, *pBytes);
        if (!isWritten) {
            pError = std::make_error_code(std::errc::io_error);
        }
    }
    if (isWritten) {
        fs::rename(temporary, pDestination, pError);
        if (!pError) {
            return true;
        }
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
}

}  // namespace

void USqliteCopyUtil::SqliteFileCopyOverwrite(std::string_view dbName) {
    const std::string name(dbName);
    if (!isNameInsideFolder(dbName)) {
        engine::Debug::logError("USqliteCopyUtil.SqliteFileCopyOverwrite: refused the database name \"" +
                                name + "\": it must name a file inside the data folder");
        return;
    }
    const std::string dataFolder = engine::Application::persistentDataPath();
    if (dataFolder.empty()) {
        engine::Debug::logError("USqliteCopyUtil.SqliteFileCopyOverwrite: no data folder to copy " + name +
                                " into");
        return;
    }
    const std::string destination = dataFolder + "/" + name;
    const std::string source = engine::Application::dataPath() + "/" + name;
    std::error_code error;
    if (source.find("://") == std::string::npos) {
        if (!fs::is_regular_file(source, error)) {
            engine::Debug::log("ERROR: the file DB named " + name +
                               " doesn't exist in the PackedFiles Folder, please copy it there.");
            return;
        }
        const fs::path from(source);
        if (!replaceFile(destination, &from, nullptr, error)) {
            engine::Debug::logError("USqliteCopyUtil.SqliteFileCopyOverwrite: cannot copy " + source +
                                    " to " + destination + ": " + error.message());
        }
        return;
    }
    // On an error of the read nothing is written and nothing is reported.
    if (const std::optional<std::vector<char>> bytes = readPackagedAddress(source)) {
        if (!replaceFile(destination, nullptr, &*bytes, error)) {
            engine::Debug::logError("USqliteCopyUtil.SqliteFileCopyOverwrite: cannot write " + destination +
                                    ": " + error.message());
        }
    }
}

bool USqliteCopyUtil::IsDB_Exists(std::string_view dbName) {
    if (dbName.find('\0') != std::string_view::npos) {
        return false;  // no file has such a name
    }
    std::error_code error;
    return fs::is_regular_file(engine::Application::persistentDataPath() + "/" + std::string(dbName), error);
}

}  // namespace Assets::Scripts::UUtility::IO
