/*
 * Checks that log calls reach the engine log and, when asked, also a text file for the day. A
 * file's path is built from the base folder, the kind of log, the month and the day, as in
 * Log/2024-01/0131/Log.txt, and each line starts with the time and ends with CR LF. The base
 * folder and the clock are settings shared by the whole process, so each test sets them and puts
 * them back. The fixture's mLog shows the engine side, the files under mBase the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Assets/Scripts/CUtility/Lang/CDateTime.h"
#include "Assets/Scripts/UUtility/Log/UDebug.h"
#include "engine/platform/Application.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

namespace fs = std::filesystem;
using CUtility::Lang::CDateTime;
using Log::UDebug;

// The parts must form a real date, since the result of fromParts is dereferenced without a check.
CDateTime at(int year, int month, int day, int hour, int minute, int second) {
    return *CDateTime::fromParts(year, month, day, hour, minute, second);
}

// Binary mode keeps the CR LF endings as written. A missing file gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Log files under a fresh temporary folder, on a clock the test sets.
class UDebugTest : public UtilityRuntimeFixture {
protected:
    UDebugTest() {
        mBase = fs::temp_directory_path() /
                ("udebug-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mBase);
        fs::create_directories(mBase);
        UDebug::setLogBaseFolder(mBase);
        setNow(at(2024, 1, 31, 10, 20, 30));
    }
    ~UDebugTest() override {
        // Base folder and clock go back to their defaults, or later tests in the same process
        // would log into a deleted folder at a frozen time.
        UDebug::setLogBaseFolder(std::nullopt);
        CDateTime::setClockSource({});
        fs::remove_all(mBase);
    }

    void setNow(CDateTime now) {
        // The time is captured by value, so the clock stands still until the next call and
        // timestamps can be compared exactly.
        CDateTime::setClockSource([now] { return now; });
    }

    int fileCount() const {
        int n = 0;
        for (const auto& entry : fs::recursive_directory_iterator(mBase)) {
            n += entry.is_regular_file() ? 1 : 0;
        }
        return n;
    }

    fs::path mBase;
};

TEST_F(UDebugTest, LogErrorGoesToTheEngineLogAndOnlyWhenAskedToTheDayFile) {
    UDebug::LogError("engine only");
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].message, "engine only");
    EXPECT_EQ(mLog[0].type, engine::LogType::Error);
    EXPECT_EQ(fileCount(), 0);

    UDebug::LogError("down", true);
    UDebug::LogError("again", true);
    // Three calls give three engine entries, but the first left out the flag, so the file holds
    // just the other two, appended in order.
    EXPECT_EQ(mLog.size(), 3u);
    EXPECT_EQ(readFile(mBase / "LogError/2024-01/0131/LogError.txt"),
              "2024-01-31 10:20:30 down\r\n2024-01-31 10:20:30 again\r\n");
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(UDebugTest, EachOperationHasItsLevelAndFile) {
    struct Case {
        // A function pointer carries no default arguments, so the file flag has to be passed in
        // every call through it.
        void (*write)(std::string_view, bool);
        engine::LogType type;
        const char* file;
    };
    const Case cases[] = {
        {UDebug::Log, engine::LogType::Log, "Log/2024-01/0131/Log.txt"},
        {UDebug::LogStep, engine::LogType::Log, "LogStep/2024-01/0131/LogStep.txt"},
        {UDebug::LogWarning, engine::LogType::Warning, "LogWarning/2024-01/0131/LogWarning.txt"},
        {UDebug::LogError, engine::LogType::Error, "LogError/2024-01/0131/LogError.txt"},
    };
    for (const Case& c : cases) {
        mLog.clear();
        c.write("start", true);
        ASSERT_EQ(mLog.size(), 1u) << c.file;
        EXPECT_EQ(mLog[0].type, c.type) << c.file;
        EXPECT_EQ(readFile(mBase / c.file), "2024-01-31 10:20:30 start\r\n") << c.file;
    }
    // The given name is added to "Log" and serves as both folder and file name, giving
    // LogNet/.../LogNet.txt.
    UDebug::LogToSpecifyName("up", "Net", true);
    EXPECT_EQ(readFile(mBase / "LogNet/2024-01/0131/LogNet.txt"), "2024-01-31 10:20:30 up\r\n");
}

TEST_F(UDebugTest, LinesOnDifferentDaysLandInDifferentDayFolders) {
    setNow(at(2024, 12, 31, 23, 59, 59));
    UDebug::Log("last", true);
    // One second later, but in a new year: the folder has to be worked out from the clock for each
    // line and not kept from the first one.
    setNow(at(2025, 1, 1, 0, 0, 0));
    UDebug::Log("first", true);
    EXPECT_EQ(readFile(mBase / "Log/2024-12/1231/Log.txt"), "2024-12-31 23:59:59 last\r\n");
    EXPECT_EQ(readFile(mBase / "Log/2025-01/0101/Log.txt"), "2025-01-01 00:00:00 first\r\n");
}

TEST_F(UDebugTest, FileLinesStayInsideTheBaseFolder) {
    UDebug::LogToSpecifyName("escape", "/../../outside", true);
    UDebug::LogToSpecifyName("escape", "..\\x", true);
    EXPECT_EQ(fileCount(), 0);
    // Each refused call leaves two entries, the message itself and then an error about the file,
    // so 2 x 2 = 4 and the error is at index 1. The backslash form is refused as well, also where
    // it is an ordinary character in file names.
    ASSERT_EQ(mLog.size(), 4u);
    EXPECT_EQ(mLog[1].type, engine::LogType::Error);

    // No folder chosen: the runtime's persistent data folder.
    UDebug::setLogBaseFolder(std::nullopt);
    const std::string dataFolder = engine::Application::persistentDataPath();
    ASSERT_FALSE(dataFolder.empty());
    EXPECT_EQ(UDebug::getLogBaseFolder(), dataFolder);
    UDebug::Log("data", true);
    EXPECT_EQ(readFile(fs::path(dataFolder) / "Log/2024-01/0131/Log.txt"), "2024-01-31 10:20:30 data\r\n");
}

// A plain TEST without the fixture, so no runtime exists to supply a data folder. It therefore
// sets and resets the clock itself.
TEST(UDebugBaseFolderTest, WithoutRuntimeOrChosenFolderNothingIsWritten) {
    CDateTime::setClockSource([] { return at(2024, 1, 31, 10, 20, 30); });
    EXPECT_EQ(UDebug::getLogBaseFolder(), "");
    UDebug::Log("nowhere", true);
    // With an empty base folder the relative part would turn into a path at the root of the disk,
    // which is where a stray file would appear.
    EXPECT_FALSE(fs::exists("/Log/2024-01/0131/Log.txt"));
    UDebug::setLogBaseFolder("/somewhere/else/");
    // The trailing slash is dropped from the chosen folder.
    EXPECT_EQ(UDebug::getLogBaseFolder(), "/somewhere/else");
    UDebug::setLogBaseFolder(std::nullopt);
    CDateTime::setClockSource({});
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
