/*
 * Copies database files from a packaged folder into a data folder and checks the result on the
 * real file system. Each test gets its own root with both folders side by side, and calls
 * useFolders to point the runtime's application service at them before using the copier. The
 * copier reports through the log instead of a return value, so the tests compare mLog together
 * with the files left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Assets/Scripts/UUtility/IO/USqliteCopyUtil.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationServices.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

namespace fs = std::filesystem;
using IO::USqliteCopyUtil;

// A data folder and a packaged files folder of their own, side by side in a fresh temporary folder.
class USqliteCopyUtilTest : public UtilityRuntimeFixture {
protected:
    USqliteCopyUtilTest() {
        // The test's name keeps tests running at the same time apart. An interrupted run with the
        // same seed can leave a folder of the same name, hence the removal before creating it.
        mRoot = fs::temp_directory_path() /
                ("usqlitecopy-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mRoot);
        fs::create_directories(mRoot / "data");
        fs::create_directories(mRoot / "packaged");
    }
    ~USqliteCopyUtilTest() override {
        // The overload taking an error code is used because an exception leaving a destructor
        // would end the program.
        std::error_code ignored;
        fs::remove_all(mRoot, ignored);
    }
    // Must run before the first copier call of a test. The executable path names nothing that
    // exists, and the packaged files are found through the current folder.
    void useFolders(const fs::path& packaged) {
        engine::ApplicationOptions options;
        options.dataFolder = mRoot / "data";
        options.executable = mRoot / "no-program";
        options.currentFolder = packaged;
        mRuntime.emplaceService<engine::ApplicationServices>(options);
    }
    static void write(const fs::path& path, const std::string& content) {
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read straight after.
        std::ofstream(path, std::ios::binary) << content;
    }
    // A file that cannot be opened reads as an empty string, so a missing copy fails a comparison
    // with real content.
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path mRoot;
};

TEST_F(USqliteCopyUtilTest, CopiesOverTheOldCopy) {
    useFolders(mRoot / "packaged");
    // The explicit length keeps the zero byte: 15 characters, the zero and "new" make 19. The old
    // copy below is 23 bytes long, so a copy that overwrote without truncating would leave a tail
    // behind.
    write(mRoot / "packaged" / "game.db", std::string("SQLite format 3\0new", 19));
    write(mRoot / "data" / "game.db", "old old old old old old");
    EXPECT_TRUE(USqliteCopyUtil::IsDB_Exists("game.db"));
    USqliteCopyUtil::SqliteFileCopyOverwrite("game.db");
    EXPECT_EQ(read(mRoot / "data" / "game.db"), std::string("SQLite format 3\0new", 19));
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(mRoot / "data"), fs::directory_iterator()), 1)
        << "no temporary file is left";

    write(mRoot / "packaged" / "sub" / "level.db", "level");
    // The copier does not create subfolders in the data folder, so the target's parent has to be
    // there first.
    fs::create_directories(mRoot / "data" / "sub");
    USqliteCopyUtil::SqliteFileCopyOverwrite("sub/level.db");
    EXPECT_EQ(read(mRoot / "data" / "sub" / "level.db"), "level");
}

TEST_F(USqliteCopyUtilTest, AMissingDatabaseIsReportedAndTheCopyLeftAlone) {
    useFolders(mRoot / "packaged");
    write(mRoot / "data" / "game.db", "kept");
    USqliteCopyUtil::SqliteFileCopyOverwrite("game.db");
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(
        mLog[0].message,
        "ERROR: the file DB named game.db doesn't exist in the PackedFiles Folder, please copy it there.");
    EXPECT_EQ(read(mRoot / "data" / "game.db"), "kept");

    EXPECT_FALSE(USqliteCopyUtil::IsDB_Exists("other.db"));
    fs::create_directories(mRoot / "data" / "folder.db");
    EXPECT_FALSE(USqliteCopyUtil::IsDB_Exists("folder.db")) << "a folder is not a database file";
}

TEST_F(USqliteCopyUtilTest, ACopyThatFailsKeepsTheOldCopyAndSaysWhy) {
    useFolders(mRoot / "packaged");
    write(mRoot / "packaged" / "sub" / "level.db", "level");
    // The source exists and the target folder does not, so the failure comes from writing. It must
    // give one error line and must not create the folder as a side effect.
    USqliteCopyUtil::SqliteFileCopyOverwrite("sub/level.db");  // no folder "sub" in the data folder
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].type, engine::LogType::Error);
    EXPECT_FALSE(fs::exists(mRoot / "data" / "sub"));
}

TEST_F(USqliteCopyUtilTest, NamesThatLeaveTheDataFolderAreRefused) {
    useFolders(mRoot / "packaged");
    write(mRoot / "packaged" / "game.db", "packaged");
    write(mRoot / "outside.db", "outside");
    const std::string absolute = (mRoot / "outside.db").string();
    // outside.db lies one level above both folders, so the first two names lead to it from either
    // one. The last name holds a zero byte (7 + 1 + 17 = 25 characters): code that stopped there
    // would see a plain "game.db".
    const std::string names[] = {"../outside.db", "sub/../../outside.db", "..", absolute,
                                 std::string("game.db\0/../../outside.db", 25)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        mLog.clear();
        USqliteCopyUtil::SqliteFileCopyOverwrite(name);
        ASSERT_EQ(mLog.size(), 1u);
        EXPECT_EQ(mLog[0].type, engine::LogType::Error);
        EXPECT_EQ(read(mRoot / "outside.db"), "outside");
    }
    // game.db is in the packaged folder, so a copy here would mean that the name with the zero
    // byte had been cut short and accepted.
    EXPECT_FALSE(fs::exists(mRoot / "data" / "game.db"));
    EXPECT_FALSE(USqliteCopyUtil::IsDB_Exists(std::string("game.db\0x", 9)));

    mLog.clear();
    USqliteCopyUtil::SqliteFileCopyOverwrite("game..db");  // dots inside a name are fine
    EXPECT_EQ(mLog.size(), 1u) << "only the missing-file line";
}

TEST_F(USqliteCopyUtilTest, PackagedFilesBehindAnAddressAreNotRead) {
    // A packaged folder spelled like an address: this engine makes no web requests.
    const fs::path packaged = fs::path(mRoot.string() + "/jar:file://assets");
    useFolders(packaged);
    write(packaged / "game.db", "behind an address");
    // The file system treats the doubled slash as one separator, so the file above really exists.
    // The path text must still hold "://" for the copier to take it as an address, which this
    // confirms before the copy is tried.
    ASSERT_NE(engine::Application::dataPath().find("://"), std::string::npos);
    USqliteCopyUtil::SqliteFileCopyOverwrite("game.db");
    EXPECT_FALSE(fs::exists(mRoot / "data" / "game.db"));
    EXPECT_TRUE(mLog.empty()) << "a failed read is not reported";
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
