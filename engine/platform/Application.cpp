/*
 * Forwards static calls to objects that belong to the current runtime. Most go through services(),
 * which builds ApplicationServices on the first call and finds it again afterwards; the frame rate
 * getter and the log event ask the runtime directly. Quitting and setting the frame rate go to
 * both, so the two records agree. Without a current runtime these calls throw.
 */
#include "engine/platform/Application.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/storage/StoredSettings.h"

namespace engine {

namespace {

Runtime& currentRuntime() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        throw std::logic_error("Application: no runtime");
    }
    return *runtime;
}

// A folder made for one headless runtime and removed with it.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::temp_directory_path(error);
        std::string pattern =
            ((error ? std::filesystem::path("/tmp") : base) / "redlightrun-data-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so pattern then holds the real
        // name. On failure mPath stays empty and the destructor removes nothing.
        if (::mkdtemp(pattern.data()) != nullptr) {
            mPath = pattern;
        }
    }
    ~TemporaryDataFolder() {
        if (!mPath.empty()) {
            std::error_code error;
            // The error_code form reports failure without throwing a filesystem error, which would
            // end the program from a destructor.
            std::filesystem::remove_all(mPath, error);
        }
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace

ApplicationServices& Application::services() {
    Runtime& runtime = currentRuntime();
    if (ApplicationServices* existing = runtime.service<ApplicationServices>()) {
        return *existing;
    }
    ApplicationOptions options;
    // A folder set in the runtime's options wins, for headless runtimes too. For a runtime that is
    // not headless and names none, dataFolder stays unset and ApplicationServices picks the
    // default.
    if (!runtime.options().dataDir.empty()) {
        options.dataFolder = runtime.options().dataDir;
    } else if (runtime.isHeadless()) {
        // Made first, so it outlives the services that write into it.
        const auto& folder = runtime.emplaceService<TemporaryDataFolder>();
        if (!folder.path().empty()) {
            options.dataFolder = folder.path();
        }
    }
    // The runtime's options are read just for this first construction; a later change to dataDir
    // does not move the folder.
    return runtime.emplaceService<ApplicationServices>(std::move(options));
}

std::string Application::persistentDataPath() {
    return services().persistentDataFolder();
}
std::string Application::dataPath() {
    return services().packagedFilesFolder();
}
RuntimePlatform Application::platform() {
    return services().platform();
}
const char* Application::platformName() {
    return services().platformName();
}
bool Application::isMobilePlatform() {
    return services().isMobilePlatform();
}
SystemLanguage Application::systemLanguage() {
    return services().systemLanguage();
}
std::string Application::cultureName() {
    return services().cultureName();
}
std::string Application::deviceUniqueIdentifier() {
    ApplicationServices& application = services();
    // The settings store is asked for only when the data folder is usable; otherwise the
    // identifier is made with no store.
    return application.deviceUniqueIdentifier(application.isDataFolderUsable() ? &StoredSettings::store()
                                                                               : nullptr);
}
NetworkReachability Application::internetReachability() {
    return services().internetReachability();
}
bool Application::openURL(std::string_view url) {
    return services().openURL(url);
}
void Application::quit() {
    // Sets the flag that isQuitRequested() reports; the call after it tells the runtime itself.
    services().quit();
    currentRuntime().requestQuit();
}
int Application::targetFrameRate() {
    return currentRuntime().targetFrameRate();
}
void Application::setTargetFrameRate(int framesPerSecond) {
    services().setTargetFrameRate(framesPerSecond);
    currentRuntime().setTargetFrameRate(framesPerSecond);
}
LogNotifier::MessageEvent& Application::logMessageReceived() {
    return currentRuntime().logNotifier().logMessageReceived();
}

}  // namespace engine
