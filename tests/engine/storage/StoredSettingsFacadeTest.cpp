/*
 * Checks how the static calls of StoredSettings and Application behave around the life of a
 * Runtime. The storage tests build a Runtime in an inner block, write settings, let the block end,
 * then look again through a new runtime or straight at the folder. The static calls take no
 * runtime argument, so they are made while one is alive. A runtime that is to write needs its
 * folder free, which is why the blocks and the order of declarations matter.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredSettings.h"
#include "support/FolderHolder.h"
#include "support/TempFolder.h"

namespace {

using engine::Application;
using engine::Runtime;
using engine::RuntimeOptions;
using engine::StoredSettings;

// mkdtemp creates the folder and writes its real name over the trailing XXXXXX, so the string must
// be writable and is itself the result. The caller removes the folder.
std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rlr-settings-XXXXXX").string();
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    return pattern;
}

TEST(StoredSettingsFacade, ValuesLastAcrossRuntimesInTheDataFolder) {
    const auto folder = freshFolder();
    RuntimeOptions options;
    options.dataDir = folder;
    {
        Runtime runtime(options);
        StoredSettings::setInt("Level", 3);
        StoredSettings::setFloat("Volume", 0.5f);
        StoredSettings::setString("Name", "Ace");
        EXPECT_EQ(Application::persistentDataPath(), folder.string());
    }
    {
        Runtime runtime(options);
        EXPECT_EQ(StoredSettings::getInt("Level"), 3);
        EXPECT_FLOAT_EQ(StoredSettings::getFloat("Volume"), 0.5f);
        EXPECT_EQ(StoredSettings::getString("Name"), "Ace");
        // Another kind than stored gives the caller's default.
        EXPECT_EQ(StoredSettings::getInt("Name", -1), -1);
        // Only one key goes here, so Name is still stored and deleteAll has something to remove.
        StoredSettings::deleteKey("Level");
        EXPECT_FALSE(StoredSettings::hasKey("Level"));
        StoredSettings::deleteAll();
        EXPECT_FALSE(StoredSettings::hasKey("Name"));
    }
    // The database file outlasts both runtimes, even after deleteAll emptied it.
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.db"));
    std::filesystem::remove_all(folder);
}

// One program per data folder: a runtime holds its folder while it lives, and only then.
TEST(StoredSettingsFacade, ARuntimeHoldsItsDataFolderUntilItEnds) {
    TempFolder folder;
    RuntimeOptions options;
    options.dataDir = folder.path();
    for (int run = 1; run <= 3; ++run) {
        {
            Runtime runtime(options);
            // A missing key reads as 0, so the three runs store 1, 2 and 3, each building on what
            // the run before left.
            StoredSettings::setInt("Games", StoredSettings::getInt("Games") + 1);
            EXPECT_TRUE(Application::services().holdsDataFolder());
            EXPECT_FALSE(FolderHolder(folder.path()).isHolding()) << "run " << run;
        }
        // The holder is a temporary that ends with this statement, which leaves the folder free
        // for the next run's runtime.
        EXPECT_TRUE(FolderHolder(folder.path()).isHolding()) << "run " << run;
    }
    Runtime runtime(options);
    EXPECT_EQ(StoredSettings::getInt("Games"), 3);
}

// While another program holds the folder, its settings are read and nothing is written over them.
TEST(StoredSettingsFacade, AFolderInUseByAnotherProgramIsReadOnly) {
    TempFolder folder;
    RuntimeOptions options;
    options.dataDir = folder.path();
    {
        Runtime runtime(options);
        StoredSettings::setInt("Games", 1);
    }
    // Taken after the first runtime has let go and declared outside the block below, so it holds
    // the folder for the second runtime's whole life.
    FolderHolder holder(folder.path());
    ASSERT_TRUE(holder.isHolding());
    testing::internal::CaptureStderr();
    {
        Runtime runtime(options);
        EXPECT_EQ(StoredSettings::getInt("Games"), 1);
        StoredSettings::setInt("Games", 2);
        // The new value is visible inside this runtime although the store is read-only; the file
        // keeps 1.
        EXPECT_EQ(StoredSettings::getInt("Games"), 2);
        EXPECT_FALSE(Application::services().holdsDataFolder());
        EXPECT_TRUE(StoredSettings::store().isReadOnly());
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("is in use (another program holds it)"), std::string::npos) << errors;
    // A separate store opened on the file shows what is on disk, not what the ended runtime had in
    // memory.
    EXPECT_EQ(engine::SettingsStore(folder / "settings.db").getInt("Games"), 1);
}

TEST(StoredSettingsFacade, HeadlessRuntimeWithoutDataFolderUsesAPrivateFolderRemovedWithIt) {
    std::string dataPath;
    {
        Runtime runtime;
        // Copied out because the path is needed after the runtime that chose it has ended.
        dataPath = Application::persistentDataPath();
        StoredSettings::setInt("Games", 1);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataPath) / "settings.db"));
        EXPECT_EQ(dataPath.find(".local/share"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(dataPath));
    Runtime runtime;
    EXPECT_FALSE(StoredSettings::hasKey("Games"));
}

TEST(StoredSettingsFacade, ApplicationFacadeReachesTheRuntime) {
    Runtime runtime;
    EXPECT_STREQ(Application::platformName(), "Linux");
    EXPECT_FALSE(Application::isMobilePlatform());
    const std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    Application::setTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_FALSE(Application::openURL("file:///etc/passwd"));
    // quit only raises a request, so the runtime is still there to be asked about it.
    Application::quit();
    EXPECT_TRUE(runtime.isQuitRequested());
}

}  // namespace
