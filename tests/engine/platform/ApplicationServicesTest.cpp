/*
 * Builds the platform services from made-up surroundings and checks what they answer: the data
 * folder and its settings file, the packaged files, language, device identifier, quit flag, frame
 * rate and network state. Each test describes its surroundings through options(), with variables
 * from a map and paths in a temporary folder, so the machine's own settings do not decide the
 * result. Constructing the services already creates the data folder, so variables and blocking
 * files have to be in place before that.
 */
#include "engine/platform/ApplicationServices.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>

#include "engine/platform/DeviceIdentifier.h"
#include "engine/storage/SettingsStore.h"
#include "support/TempFolder.h"

using engine::ApplicationOptions;
using engine::ApplicationServices;
using engine::Environment;
using engine::NetworkReachability;
using engine::SystemLanguage;
namespace fs = std::filesystem;

namespace {

class ApplicationServicesTest : public testing::Test {
protected:
    // Only names the paths and creates none of the folders. A test that leaves them missing checks
    // the fallback, one that creates them checks the normal case.
    ApplicationOptions options(std::map<std::string, std::string> pVariables) const {
        ApplicationOptions made;
        made.environment = Environment::fromMap(std::move(pVariables));
        made.executable = mFolder / "install" / "redlightrun";
        made.currentFolder = mFolder / "cwd";
        made.networkFolder = mFolder / "net";
        return made;
    }
    TempFolder mFolder;
};

TEST_F(ApplicationServicesTest, DataFolderFollowsXdgThenHomeAndIsCreated) {
    const std::string xdg = (mFolder / "xdg").native();
    const std::string home = (mFolder / "home").native();
    struct Case {
        std::map<std::string, std::string> variables;
        std::string folder;
    };
    // A trailing slash leaves no double slash in the result, and an empty or relative
    // XDG_DATA_HOME is passed over in favour of HOME. The last two cases share one folder, so the
    // third also shows that a folder already there is accepted.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", xdg + "/"}, {"HOME", home}}, xdg + "/RedLightRun"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", home}}, home + "/.local/share/RedLightRun"},
        {{{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", home + "/"}}, home + "/.local/share/RedLightRun"},
    };
    for (const Case& item : cases) {
        const ApplicationServices services(options(item.variables));
        EXPECT_EQ(services.persistentDataFolder(), item.folder);
        EXPECT_TRUE(services.isDataFolderUsable());
        EXPECT_TRUE(fs::is_directory(item.folder));
        EXPECT_EQ(services.settingsFile(), fs::path(item.folder) / "settings.db");
    }
    struct stat info {};
    ASSERT_EQ(stat((xdg + "/RedLightRun").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(ApplicationServicesTest, DataDirOptionWinsAndABlockedFolderIsReported) {
    ApplicationOptions given = options({{"XDG_DATA_HOME", (mFolder / "xdg").native()}});
    given.dataFolder = mFolder / "chosen" / "." / "data";
    const ApplicationServices chosen(std::move(given));
    // The "." is gone from the path, and the missing folder was made along with its parent.
    EXPECT_EQ(chosen.persistentDataFolder(), (mFolder / "chosen" / "data").native());
    EXPECT_TRUE(fs::is_directory(mFolder / "chosen" / "data"));
    EXPECT_FALSE(fs::exists(mFolder / "xdg"));

    TempFolder::write(mFolder / "a file", "x");
    ApplicationOptions blockedOptions = options({});
    blockedOptions.dataFolder = mFolder / "a file";
    testing::internal::CaptureStderr();
    const ApplicationServices blocked(std::move(blockedOptions));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("ApplicationServices: cannot use the data folder"), std::string::npos) << errors;
    EXPECT_FALSE(blocked.isDataFolderUsable());
    // The blocked folder is not replaced by another one; an empty settings path says that there is
    // no file to use.
    EXPECT_TRUE(blocked.settingsFile().empty());
}

TEST_F(ApplicationServicesTest, PackagedFilesBesideTheProgramElseTheCurrentFolder) {
    EXPECT_EQ(ApplicationServices(options({{"HOME", mFolder.path().native()}})).packagedFilesFolder(),
              (mFolder / "cwd").native());
    // Assets/Resources beside the executable decides: with it the install folder is the answer,
    // without it the current folder.
    fs::create_directories(mFolder / "install" / "Assets" / "Resources");
    EXPECT_EQ(ApplicationServices(options({{"HOME", mFolder.path().native()}})).packagedFilesFolder(),
              (mFolder / "install").native());
}

TEST_F(ApplicationServicesTest, LocaleDeviceIdentifierAndSimpleServices) {
    ApplicationServices services(options({{"HOME", mFolder.path().native()}, {"LANG", "zh_TW.UTF-8"}}));
    EXPECT_EQ(services.systemLanguage(), SystemLanguage::ChineseTraditional);
    // The territory picks the traditional script, and the encoding after the dot is dropped.
    EXPECT_EQ(services.cultureName(), "zh-TW");
    EXPECT_EQ(services.platform(), engine::RuntimePlatform::LinuxPlayer);
    EXPECT_STREQ(services.platformName(), "Linux");

    const std::string id = services.deviceUniqueIdentifier();
    EXPECT_TRUE(engine::DeviceIdentifier::isValid(id));
    EXPECT_TRUE(fs::exists(fs::path(services.persistentDataFolder()) / "device-id"));
    // The second instance has the same HOME and so the same data folder, where it finds the
    // identifier that the first one kept.
    ApplicationServices again(options({{"HOME", mFolder.path().native()}}));
    EXPECT_EQ(again.deviceUniqueIdentifier(), id);

    EXPECT_FALSE(services.isQuitRequested());
    services.quit();
    EXPECT_TRUE(services.isQuitRequested());
    EXPECT_EQ(services.targetFrameRate(), -1);
    services.setTargetFrameRate(60);
    EXPECT_EQ(services.targetFrameRate(), 60);

    // The settings file sits in the data folder.
    engine::SettingsStore store(services.settingsFile());
    EXPECT_TRUE(store.isPersistent());
}

TEST_F(ApplicationServicesTest, ReachabilityFromTheNetworkInterfaces) {
    const ApplicationServices services(options({{"HOME", mFolder.path().native()}}));
    // The network folder does not exist yet. Without information the answer is reachable, so this
    // check has to come before the folders are made.
    EXPECT_EQ(services.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    fs::create_directories(mFolder / "net" / "lo");
    TempFolder::write(mFolder / "net" / "lo" / "operstate", "unknown\n");
    fs::create_directories(mFolder / "net" / "eth0");
    TempFolder::write(mFolder / "net" / "eth0" / "operstate", "down\n");
    // The loopback's "unknown" does not count as a connection. One instance sees each change, so
    // the state is read anew when asked.
    EXPECT_EQ(services.internetReachability(), NetworkReachability::NotReachable);
    TempFolder::write(mFolder / "net" / "eth0" / "operstate", "up\n");
    EXPECT_EQ(services.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
