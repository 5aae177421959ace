#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/storage/StoredSettings.h"

namespace {

using engine::Application;
using engine::Runtime;
using engine::RuntimeOptions;
using engine::StoredSettings;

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
        StoredSettings::deleteKey("Level");
        EXPECT_FALSE(StoredSettings::hasKey("Level"));
        StoredSettings::deleteAll();
        EXPECT_FALSE(StoredSettings::hasKey("Name"));
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.db"));
    std::filesystem::remove_all(folder);
}

TEST(StoredSettingsFacade, HeadlessRuntimeWithoutDataFolderUsesAPrivateFolderRemovedWithIt) {
    std::string dataPath;
    {
        Runtime runtime;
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
    Application::quit();
    EXPECT_TRUE(runtime.isQuitRequested());
}

}  // namespace
