/*
 * Checks how text resources are looked up and how log lines are announced to listeners. The
 * fixture writes a small resources folder, points a Runtime at it and gathers error lines through
 * the notifier. loadText takes a path relative to that folder, without the ".txt" ending.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class ResourcesTest : public ::testing::Test {
public:
    ResourcesTest() {
        // The test's name is part of the folder name, which keeps the folders of different tests
        // apart.
        mDir = std::filesystem::temp_directory_path() /
               ("rlr-resources-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mDir / "Language");
        // The file begins with the UTF-8 byte order mark, which LoadText expects to be missing
        // from the loaded text. Binary mode writes the bytes as they stand.
        std::ofstream(mDir / "Language" / "tw_en_mml2.txt", std::ios::binary) << "\xEF\xBB\xBFkey<:>value<;>";
        std::ofstream(mDir / "plain.txt", std::ios::binary) << "plain";
        RuntimeOptions o;
        o.resourcesDir = mDir;
        o.logToConsole = false;
        mRuntime = std::make_unique<Runtime>(o);
        mRuntime->logNotifier().logMessageReceived().add(
            [this](const std::string& m, const std::string&, LogType t) {
                if (t == LogType::Error) {
                    mErrors.push_back(m);
                }
            });
    }
    ~ResourcesTest() override {
        // The Runtime ends before its folder is deleted, and while mErrors, which the listener
        // writes to, still exists.
        mRuntime.reset();
        std::filesystem::remove_all(mDir);
    }

    std::filesystem::path mDir;
    std::unique_ptr<Runtime> mRuntime;
    std::vector<std::string> mErrors;
};

TEST_F(ResourcesTest, LoadText) {
    EXPECT_EQ(Resources::loadText("Language/tw_en_mml2"), "key<:>value<;>");
    EXPECT_EQ(Resources::loadText("plain"), "plain");
    EXPECT_EQ(Resources::resourcesDir(), mDir);
    EXPECT_TRUE(mErrors.empty());
}

TEST_F(ResourcesTest, MissingOrEscapingPathGivesNone) {
    // In order: a missing file, an empty path, an absolute path, a climb out of the folder, a
    // climb out after first going down, and a folder in place of a file.
    for (const char* path :
         {"Language/none", "", "/etc/passwd", "../outside", "Language/../../x", "Language"}) {
        EXPECT_EQ(Resources::loadText(path), std::nullopt) << path;
    }
    EXPECT_EQ(mErrors.size(), 6u);
    // rfind with position 0 tests only how the message starts, so the rest of it may vary.
    EXPECT_EQ(mErrors[0].rfind("Resources.loadText: no text at \"Language/none\"", 0), 0u);
    EXPECT_EQ(mErrors[3], "Resources.loadText: \"../outside\" is not a resource path");
}

// Every log line is raised through the notification with its type; a line logged by a listener is
// written but not raised again.
TEST_F(ResourcesTest, LogNotification) {
    std::vector<std::string> seen;
    mRuntime->logNotifier().logMessageReceived().add(
        [&](const std::string& m, const std::string& trace, LogType t) {
            seen.push_back(std::string(logTypeName(t)) + ":" + m + ":" + trace);
            // If this line were raised as well, the listener would call itself without end.
            Debug::log("from a listener");
        });
    Debug::log("message");
    Debug::logWarning("warning");
    Debug::logError("error");
    Debug::logException(std::runtime_error("exception"));
    Debug::logAssertion("assert");
    EXPECT_THAT(seen, ElementsAre("Log:message:", "Warning:warning:", "Error:error:", "Exception:exception:",
                                  "Assert:assert:"));
}

}  // namespace
}  // namespace engine
