/*
 * Sends lines to the engine log first and, on request, on to a dated file. The public log methods
 * differ in engine log level and file path, and their file lines all pass through subLogToFile.
 * That method asks getLogBaseFolder on every call, so a newly chosen folder takes effect with the
 * next line.
 */
#include "Assets/Scripts/UUtility/Log/UDebug.h"

#include "Assets/Scripts/CUtility/IO/CFileDateLogUtil.h"
#include "Assets/Scripts/CUtility/Log/CLog.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

namespace Assets::Scripts::UUtility::Log {

namespace {

// The function-local static is built on first use, so a log call made during another file's static
// initialisation still finds a valid optional.
std::optional<std::filesystem::path>& chosenFolder() {
    static std::optional<std::filesystem::path> sFolder;
    return sFolder;
}

std::string withoutTrailingSlash(std::string pFolder) {
    // Stops at one character: "/data//" becomes "/data", but "/" stays "/".
    while (pFolder.size() > 1 && (pFolder.back() == '/' || pFolder.back() == '\\')) {
        pFolder.pop_back();
    }
    return pFolder;
}

}  // namespace

void UDebug::setLogBaseFolder(std::optional<std::filesystem::path> pFolder) {
    chosenFolder() = std::move(pFolder);
}

std::string UDebug::getLogBaseFolder() {
    // An empty path counts as not chosen and falls through to the runtime's folder, just like
    // nullopt.
    if (chosenFolder() && !chosenFolder()->empty()) {
        return withoutTrailingSlash(chosenFolder()->string());
    }
    if (engine::Runtime::current() == nullptr) {
        return "";
    }
    return withoutTrailingSlash(engine::Application::persistentDataPath());
}

void UDebug::subLogToFile(std::string_view pStr, std::string_view pFileName) {
    const std::string base = getLogBaseFolder();
    if (base.empty()) {
        CUtility::Log::CLog::e("UDebug: no log folder is known; the line is not written to " +
                               std::string(pFileName));
        return;
    }
    // Plain joining relies on pFileName starting with "/": "/data" + "/Log/Log.txt" gives
    // "/data/Log/Log.txt".
    CUtility::IO::CFileDateLogUtil::tryLogToDateFolder(base + std::string(pFileName), pStr);
}

void UDebug::Log(std::string_view pStr, bool pIsLogToFile) {
    engine::Debug::log(pStr);
    if (pIsLogToFile) {
        subLogToFile(pStr, "/Log/Log.txt");
    }
}

void UDebug::LogStep(std::string_view pStr, bool pIsLogToFile) {
    engine::Debug::log(pStr);
    if (pIsLogToFile) {
        subLogToFile(pStr, "/LogStep/LogStep.txt");
    }
}

void UDebug::LogWarning(std::string_view pStr, bool pIsLogToFile) {
    engine::Debug::logWarning(pStr);
    if (pIsLogToFile) {
        subLogToFile(pStr, "/LogWarning/LogWarning.txt");
    }
}

void UDebug::LogError(std::string_view pStr, bool pIsLogToFile) {
    engine::Debug::logError(pStr);
    if (pIsLogToFile) {
        subLogToFile(pStr, "/LogError/LogError.txt");
    }
}

void UDebug::LogToSpecifyName(std::string_view pStr, std::string_view pSpecifyName, bool pIsLogToFile) {
    engine::Debug::log(pStr);
    if (!pIsLogToFile) {
        return;
    }
    // The explicit length 3 keeps the NUL in the set; a view made from the literal alone would end
    // before it.
    if (pSpecifyName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        engine::Debug::logError("UDebug.LogToSpecifyName: refused the log name " + std::string(pSpecifyName));
        return;
    }
    const std::string name = "Log" + std::string(pSpecifyName);
    subLogToFile(pStr, "/" + name + "/" + name + ".txt");
}

}  // namespace Assets::Scripts::UUtility::Log
