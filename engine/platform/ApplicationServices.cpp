/*
 * Works out at construction where the program keeps its data and finds its packaged files, then
 * answers questions about the system from that state. The constructor names the data folder, makes
 * it, and then tries to lock it, each step depending on the one before. A failed step is reported
 * on stderr and leaves a reduced state instead of throwing: no usable folder, or a folder without
 * its lock. The device identifier is fetched later, on first request, while the network state is
 * read afresh at each call.
 */
#include "engine/platform/ApplicationServices.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/DeviceIdentifier.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

void errorLine(const std::string& pMessage) {
    std::fprintf(stderr, "ApplicationServices: %s\n", pMessage.c_str());
}

std::string withoutTrailingSlash(std::string pPath) {
    // The size check keeps the root folder "/" intact; "/srv/data//" becomes "/srv/data".
    while (pPath.size() > 1 && pPath.back() == '/') {
        pPath.pop_back();
    }
    return pPath;
}

// HOME counts only as an absolute path; otherwise the user's entry in the password database is
// tried, under the same condition.
std::optional<fs::path> homeFolder(const Environment& pEnvironment) {
    if (const std::optional<std::string> home = pEnvironment.getNonEmpty("HOME");
        home && home->front() == '/') {
        return fs::path(*home);
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        // pw_dir points into buffer, so the path is copied out before buffer goes away.
        return fs::path(found->pw_dir);
    }
    return std::nullopt;
}

// $XDG_DATA_HOME/RedLightRun, or ~/.local/share/RedLightRun; a relative XDG_DATA_HOME is ignored, as
// the XDG rules ask.
std::optional<fs::path> defaultDataFolder(const Environment& pEnvironment) {
    if (const std::optional<std::string> xdg = pEnvironment.getNonEmpty("XDG_DATA_HOME");
        xdg && xdg->front() == '/') {
        return fs::path(*xdg) / ApplicationServices::kFolderName;
    }
    if (const std::optional<fs::path> home = homeFolder(pEnvironment)) {
        return *home / ".local" / "share" / ApplicationServices::kFolderName;
    }
    return std::nullopt;
}

std::string packagedFolder(const ApplicationOptions& pOptions) {
    std::error_code error;
    const fs::path executable =
        pOptions.executable ? *pOptions.executable : fs::read_symlink("/proc/self/exe", error);
    // error can be set here only by the read_symlink call; an executable given in the options
    // skips it.
    if (!error && !executable.empty()) {
        const fs::path beside = executable.parent_path();
        // For a program at /opt/game/run, finding /opt/game/Assets/Resources gives "/opt/game",
        // the folder that holds Assets.
        if (fs::is_directory(beside / "Assets" / "Resources", error)) {
            return withoutTrailingSlash(beside.native());
        }
    }
    const fs::path current = pOptions.currentFolder ? *pOptions.currentFolder : fs::current_path(error);
    return withoutTrailingSlash(current.native());
}

}  // namespace

std::optional<fs::path> ApplicationServices::resolveDataFolder(const ApplicationOptions& pOptions) {
    std::optional<fs::path> folder =
        pOptions.dataFolder ? pOptions.dataFolder : defaultDataFolder(pOptions.environment);
    if (!folder || folder->empty()) {
        return std::nullopt;
    }
    std::error_code error;
    // "/srv/./data/" normalises to "/srv/data/" and loses its slash below. If no absolute path can
    // be formed, the folder is used as given.
    if (fs::path absolute = fs::absolute(*folder, error); !error) {
        folder = absolute.lexically_normal();
    }
    return fs::path(withoutTrailingSlash(folder->native()));
}

bool ApplicationServices::makeDataFolder(const fs::path& pFolder, std::error_code& pError) {
    // True only when a folder was newly made, so the permissions of an existing one are left as
    // the user set them. Failing to narrow a new folder sets pError and makes it count as
    // unusable.
    if (fs::create_directories(pFolder, pError)) {
        fs::permissions(pFolder, fs::perms::owner_all, pError);
    }
    return !pError && fs::is_directory(pFolder, pError);
}

ApplicationServices::ApplicationServices(ApplicationOptions pOptions)
    : mLocale(SystemLocale::fromEnvironment(pOptions.environment)),
      mUrlOpener(pOptions.environment),
      mNetworkFolder(pOptions.networkFolder.value_or("/sys/class/net")) {
    std::error_code error;
    if (const std::optional<fs::path> folder = resolveDataFolder(pOptions)) {
        mDataFolder = folder->native();
        mIsDataFolderUsable = makeDataFolder(mDataFolder, error);
        if (!mIsDataFolderUsable) {
            errorLine("cannot use the data folder \"" + mDataFolder + "\" (" +
                      (error ? error.message() : std::string("not a folder")) +
                      "); settings and logs are not kept");
        }
    } else {
        errorLine("no data folder: no home folder is known; settings and logs are not kept");
    }
    // A refused lock leaves mIsDataFolderUsable true, so settingsFile() still names the file and
    // it can be read.
    if (mIsDataFolderUsable) {
        std::string lockError;
        bool isBusy = false;
        mFolderLock = DataFolderLock::acquire(mDataFolder, lockError, isBusy);
        if (!mFolderLock) {
            errorLine("the data folder \"" + mDataFolder + "\" is in use (" + lockError +
                      "); its settings are read but changes are not kept");
        }
    }
    mPackagedFolder = packagedFolder(pOptions);
}

ApplicationServices::~ApplicationServices() = default;

fs::path ApplicationServices::settingsFile() const {
    return mIsDataFolderUsable ? fs::path(mDataFolder) / kSettingsFileName : fs::path();
}

const std::string& ApplicationServices::deviceUniqueIdentifier(SettingsStore* pStore) {
    // The first call settles the value for the life of this object; a pStore passed to a later
    // call is not looked at.
    if (!mDeviceId) {
        mDeviceId =
            DeviceIdentifier::loadOrCreate(mIsDataFolderUsable ? fs::path(mDataFolder) : fs::path(), pStore);
    }
    return *mDeviceId;
}

NetworkReachability ApplicationServices::internetReachability() const {
    std::error_code error;
    fs::directory_iterator entries(mNetworkFolder, error);
    if (error) {
        // Nothing to go by: do not claim the network is gone.
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    for (const fs::directory_entry& entry : entries) {
        if (entry.path().filename() == "lo") {
            continue;
        }
        // A file that cannot be read leaves state empty, which counts as not up, as does any text
        // other than "up". One interface that is up ends the search.
        std::ifstream file(entry.path() / "operstate");
        std::string state;
        std::getline(file, state);
        if (state == "up") {
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        }
    }
    return NetworkReachability::NotReachable;
}

}  // namespace engine
