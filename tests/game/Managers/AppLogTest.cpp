/*
 * Checks that the manager writes errors, assertions and exceptions to text files, named after the
 * second in which they occur, and can quit the application afterwards. Messages arrive through
 * engine::Debug, or by a direct call of HandleAppLog where a test needs its own stack trace or
 * type. The fixture supplies the clock, so file names and contents can be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Assets/Scripts/CUtility/Lang/CDateTime.h"
#include "ManagersFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"

namespace managers_test {
namespace {

using Assets::Scripts::CUtility::Lang::CDateTime;

// The manager with its app-log handler registered, on a clock the test sets.
class AppLogTest : public ManagersTest {
protected:
    AppLogTest() {
        CDateTime::setClockSource([this] { return mNow; });
        engine::SceneNode* node = engine::SceneNode::create("Managers");
        // The flag must be set before the manager starts up and registers its handler, so the node
        // stays inactive until then.
        node->setActive(false);
        mManager = node->addComponent<VeltraGameManager>();
        mManager->mIsHandleAppLog = true;
        node->setActive(true);
    }
    // The clock source holds a pointer to this fixture and must not outlive it.
    ~AppLogTest() override { CDateTime::setClockSource({}); }

    std::vector<std::filesystem::path> logFiles() const {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(mManager->mLogFolder)) {
            for (const auto& entry : std::filesystem::directory_iterator(mManager->mLogFolder)) {
                files.push_back(entry.path());
            }
        }
        // Directory order is unspecified. The names begin with year, month and day, so sorting
        // puts the older file first and later[1] is the newer one.
        std::sort(files.begin(), files.end());
        return files;
    }

    static std::string read(const std::filesystem::path& path) {
        // Binary mode keeps each \r\n as written, which the comparisons rely on.
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    CDateTime mNow = *CDateTime::fromParts(2026, 12, 23, 4, 30, 15, 100);
};

TEST_F(AppLogTest, MessagesOfOneSecondShareAFile) {
    engine::Debug::logError("first");
    // 800 ms later but still in second 15, so the entry is appended to the same file.
    mNow = *CDateTime::fromParts(2026, 12, 23, 4, 30, 15, 900);
    engine::Debug::logAssertion("second");

    const auto files = logFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string(), "2026_12_23 04_30_15.txt");
    EXPECT_EQ(read(files[0]),
              "[time]:2026/12/23 04:30:15\r\n[type]:Error\r\n[condition]:first\r\n[stack trace]:\r\n"
              "[time]:2026/12/23 04:30:15\r\n[type]:Assert\r\n[condition]:second\r\n[stack trace]:\r\n");

    mNow = *CDateTime::fromParts(2026, 12, 23, 4, 30, 16);
    mManager->HandleAppLog("third", "at Somewhere()", engine::LogType::Exception);
    const auto later = logFiles();
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(read(later[1]),
              "[time]:2026/12/23 04:30:16\r\n[type]:Exception\r\n[condition]:third\r\n"
              "[stack trace]:at Somewhere()\r\n");
}

TEST_F(AppLogTest, WarningsAndMessagesWriteNothing) {
    engine::Debug::logWarning("careful");
    engine::Debug::log("hello");
    mManager->HandleAppLog("odd", "", static_cast<engine::LogType>(9));
    EXPECT_TRUE(logFiles().empty());
    // The folder itself is made only when there is an entry to write.
    EXPECT_FALSE(std::filesystem::exists(mManager->mLogFolder));
}

TEST_F(AppLogTest, QuitsAfterAnEntryWhenAsked) {
    mManager->mIsQuitWhenException = true;
    // A warning writes no entry and so must not cause the quit either.
    engine::Debug::logWarning("careful");
    EXPECT_FALSE(runtime().isQuitRequested());
    engine::Debug::logError("broken");
    EXPECT_TRUE(runtime().isQuitRequested());
    EXPECT_EQ(logFiles().size(), 1u);
}

TEST_F(AppLogTest, AFolderThatCannotBeMadeSkipsTheEntryButStillQuits) {
    // A file where the folder should be.
    std::filesystem::path blocker = std::filesystem::path(mManager->mLogFolder).parent_path();
    std::ofstream(blocker.string()) << "x";
    mManager->mIsQuitWhenException = true;
    mManager->HandleAppLog("lost", "", engine::LogType::Error);
    EXPECT_TRUE(std::filesystem::is_regular_file(blocker));
    EXPECT_TRUE(runtime().isQuitRequested());
}

TEST_F(AppLogTest, TheHandlerGoesWithTheManager) {
    engine::Object::destroy(&mManager->node());
    // Destruction takes effect during the step; the path below is built by hand because mLogFolder
    // is gone with the manager.
    runtime().step(1);
    const std::string folder = engine::Application::persistentDataPath() + "/MyLog/";
    engine::Debug::logError("after");
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// Uses the base fixture, which leaves mIsHandleAppLog at its default.
TEST_F(ManagersTest, TheAppLogIsOffUnlessAsked) {
    buildScene();
    engine::Debug::logError("not kept");
    EXPECT_FALSE(std::filesystem::exists(mManager->mLogFolder));
}

}  // namespace
}  // namespace managers_test
