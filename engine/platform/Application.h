#pragma once

#include <string>
#include <string_view>

#include "engine/core/LogNotifier.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

class ApplicationServices;

// The application facade of the current runtime: folders, platform, language, device identifier,
// addresses, quitting, frame rate and the engine log's notification. Its services are made on first
// use from the runtime's options: the data folder is RuntimeOptions::dataDir when set; otherwise
// the XDG data folder for an SDL runtime, and a private temporary folder (removed with the runtime)
// for a headless one, so that tests and tools never touch a player's data.
class Application {
public:
    Application() = delete;

    static std::string persistentDataPath();
    // The folder holding the packaged files (Assets/Resources).
    static std::string dataPath();
    static RuntimePlatform platform();
    static const char* platformName();
    static bool isMobilePlatform();
    static SystemLanguage systemLanguage();
    // The culture name of the locale ("zh-TW", "en-US").
    static std::string cultureName();
    // Stable across runs, kept in the data folder; never logged.
    static std::string deviceUniqueIdentifier();
    static NetworkReachability internetReachability();
    // Opens an http, https or mailto address with the desktop's handler; false (and an error line)
    // when refused or when no handler is installed.
    static bool openURL(std::string_view url);
    // Ends the frame loop after the current frame.
    static void quit();
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    // Raised for every engine log line (message, stack trace, type).
    static LogNotifier::MessageEvent& logMessageReceived();

    // The services of the current runtime, made on first use. Refused (std::logic_error) without a
    // runtime.
    static ApplicationServices& services();
};

}  // namespace engine
