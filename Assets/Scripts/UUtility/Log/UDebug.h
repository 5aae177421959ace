#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::UUtility::Log {

// Lines to the engine log that can also be appended to dated log files: base folder + "/Log/Log.txt"
// written on 2024-01-31 goes to <base>/Log/2024-01/0131/Log.txt (see CFileDateLogUtil).
//
// The base folder is the one set with setLogBaseFolder, otherwise the persistent data folder of the
// current runtime (Application::persistentDataPath). Without either, file lines are dropped with an
// error line: they never go to the root of the file system.
class UDebug {
public:
    UDebug() = delete;

    static void Log(std::string_view pStr, bool pIsLogToFile = false);
    static void LogStep(std::string_view pStr, bool pIsLogToFile = false);
    static void LogWarning(std::string_view pStr, bool pIsLogToFile = false);
    static void LogError(std::string_view pStr, bool pIsLogToFile = false);
    // The file is "/Log" + name + "/Log" + name + ".txt". A name holding a path separator or a NUL
    // is written to the engine log only, with an error line.
    static void LogToSpecifyName(std::string_view pStr, std::string_view pSpecifyName,
                                 bool pIsLogToFile = false);

    // Appends one dated line to the base folder followed by pFileName ("/Log/Log.txt").
    static void subLogToFile(std::string_view pStr, std::string_view pFileName);

    // The folder the program (or a test) chooses; nullopt goes back to the persistent data folder.
    static void setLogBaseFolder(std::optional<std::filesystem::path> pFolder);
    // The folder file lines go under, without a trailing "/"; empty when there is none.
    static std::string getLogBaseFolder();
};

}  // namespace Assets::Scripts::UUtility::Log
