#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/Environment.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/SystemLocale.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

class DataFolderLock;
class SettingsStore;

// Where ApplicationServices looks; every field left unset takes the process's own value.
struct ApplicationOptions {
    // The persistent data folder (--data-dir); otherwise $XDG_DATA_HOME/RedLightRun, or
    // ~/.local/share/RedLightRun.
    std::optional<std::filesystem::path> dataFolder;
    // The program's file (default /proc/self/exe) and the current folder: the packaged files are
    // the folder beside the program when it holds Assets/Resources, else the current folder.
    std::optional<std::filesystem::path> executable;
    std::optional<std::filesystem::path> currentFolder;
    // Where the network interfaces are listed (default /sys/class/net).
    std::optional<std::filesystem::path> networkFolder;
    Environment environment;
};

// The application services behind the Application facade: data and packaged folders, platform,
// system language and culture, device identifier, opening addresses, the quit request and the
// target frame rate.
class ApplicationServices {
public:
    static constexpr const char* kFolderName = "RedLightRun";
    static constexpr const char* kSettingsFileName = "settings.db";

    explicit ApplicationServices(ApplicationOptions pOptions = {});
    ~ApplicationServices();
    ApplicationServices(const ApplicationServices&) = delete;
    ApplicationServices& operator=(const ApplicationServices&) = delete;

    // The data folder that pOptions name (absolute, without a trailing "/"), made or not; none when no
    // home folder is known.
    static std::optional<std::filesystem::path> resolveDataFolder(const ApplicationOptions& pOptions);
    // Makes the folder when it is missing, readable by its owner alone (it holds the device
    // identifier). True when it is a folder afterwards; pError tells why not.
    static bool makeDataFolder(const std::filesystem::path& pFolder, std::error_code& pError);

    // The persistent data folder, without a trailing "/", created if missing. Empty when no folder
    // can be named (no home folder); isDataFolderUsable() tells whether it exists and is a folder.
    const std::string& persistentDataFolder() const { return mDataFolder; }
    bool isDataFolderUsable() const { return mIsDataFolderUsable; }
    // The stored settings' file in the data folder; empty when the folder is not usable.
    std::filesystem::path settingsFile() const;
    // Whether this process holds the data folder's lock (one program per data folder). When another
    // one holds it, one error line says so, and the stored settings are opened read-only.
    bool holdsDataFolder() const { return mFolderLock != nullptr; }

    // The folder holding Assets/Resources, without a trailing "/".
    const std::string& packagedFilesFolder() const { return mPackagedFolder; }

    RuntimePlatform platform() const { return RuntimePlatform::LinuxPlayer; }
    const char* platformName() const { return "Linux"; }
    bool isMobilePlatform() const { return false; }

    SystemLanguage systemLanguage() const { return mLocale.language(); }
    const std::string& cultureName() const { return mLocale.cultureName(); }

    // Made on first use and kept in the data folder and in pStore, the stored settings (see
    // DeviceIdentifier). Never logged.
    const std::string& deviceUniqueIdentifier(SettingsStore* pStore = nullptr);

    // Opens an http, https or mailto address with xdg-open; false (and an error line) when refused
    // or when no handler can be started.
    bool openURL(std::string_view pUrl) { return mUrlOpener.open(pUrl); }

    // Asks the frame loop to end after the current frame.
    void quit() { mIsQuitRequested = true; }
    bool isQuitRequested() const { return mIsQuitRequested; }

    // Frames per second the loop aims at; -1 (the default) lets the display decide.
    int targetFrameRate() const { return mTargetFrameRate; }
    void setTargetFrameRate(int pFramesPerSecond) { mTargetFrameRate = pFramesPerSecond; }

    // NotReachable when the system lists network interfaces and none but loopback is up.
    NetworkReachability internetReachability() const;

private:
    std::string mDataFolder;
    bool mIsDataFolderUsable = false;
    std::shared_ptr<DataFolderLock> mFolderLock;
    std::string mPackagedFolder;
    SystemLocale mLocale;
    std::optional<std::string> mDeviceId;
    UrlOpener mUrlOpener;
    std::filesystem::path mNetworkFolder;
    bool mIsQuitRequested = false;
    int mTargetFrameRate = -1;
};

}  // namespace engine
