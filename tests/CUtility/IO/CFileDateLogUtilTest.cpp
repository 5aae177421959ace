/*
 * Checks logging into one folder per day: the requested path logs/app.txt becomes
 * logs/2024-03/0307/app.txt, and each entry is appended there with a time prefix and a CRLF. The
 * fixture replaces the clock of CDateTime with its own mNow and works in a temporary folder, so
 * each test controls both the date and the files. Failures are written to stderr and not thrown to
 * the caller.
 */
#include "Assets/Scripts/CUtility/IO/CFileDateLogUtil.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "Assets/Scripts/CUtility/IO/CFileLogUtil.h"
#include "Assets/Scripts/CUtility/Lang/CDateTime.h"
#include "support/TempFolder.h"

using Assets::Scripts::CUtility::IO::CFileDateLogUtil;
using Assets::Scripts::CUtility::IO::CFileLogUtil;
using Assets::Scripts::CUtility::Lang::CDateTime;
namespace fs = std::filesystem;

namespace {

class CFileDateLogUtilTest : public testing::Test {
protected:
    void SetUp() override {
        setNow(2024, 3, 7, 8, 30, 5);
        // The lambda reads mNow on each call, so a later setNow moves the clock without installing
        // it again.
        CDateTime::setClockSource([this] { return mNow; });
    }
    // The installed lambda points to this fixture, so it has to go before the fixture is
    // destroyed; a later clock read would otherwise use a dead object.
    void TearDown() override { CDateTime::setClockSource({}); }

    void setNow(int pYear, int pMonth, int pDay, int pHour, int pMinute, int pSecond, int pMillisecond = 0) {
        // The result is dereferenced unchecked, so the parts must form a real date and time.
        mNow = *CDateTime::fromParts(pYear, pMonth, pDay, pHour, pMinute, pSecond, pMillisecond);
    }

    // Runs pWork with the current folder set to pFolder, restoring the former one afterwards.
    template <class F>
    static void inFolder(const fs::path& pFolder, F pWork) {
        const fs::path before = fs::current_path();
        // The current folder belongs to the whole process, so it is changed just for the length of
        // the call.
        fs::current_path(pFolder);
        pWork();
        fs::current_path(before);
    }

    TempFolder mFolder;
    CDateTime mNow;
};

}  // namespace

TEST_F(CFileDateLogUtilTest, DatedPathSplitsAtTheLastSeparator) {
    // The split is at the last backslash if there is one, otherwise at the last slash, and the
    // date folders are joined with slashes. So a/b\c/d.txt divides into a/b and c/d.txt, and the
    // latter keeps its own folder below the date.
    const struct {
        const char* mRequested;
        const char* mDated;
    } cases[] = {
        {"logs/app.txt", "logs/2024-03/0307/app.txt"},
        {"/data/Log/Log.txt", "/data/Log/2024-03/0307/Log.txt"},
        {"a\\b\\c.txt", "a\\b/2024-03/0307/c.txt"},
        {"a/b\\c/d.txt", "a/b/2024-03/0307/c/d.txt"},  // a backslash wins over slashes
        {"app.txt", "2024-03/0307/app.txt"},           // no folder: dated in the current folder
        {"/app.txt", "/2024-03/0307/app.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CFileDateLogUtil::getDateFilePath(c.mRequested, mNow), c.mDated) << c.mRequested;
    }
    // The year is padded to four digits, and the month and day to two.
    EXPECT_EQ(CFileDateLogUtil::getDateFilePath("x/y.txt", *CDateTime::fromParts(987, 11, 2)),
              "x/0987-11/1102/y.txt");
    EXPECT_EQ(CFileDateLogUtil::getLogTimePrefix(mNow), "2024-03-07 08:30:05 ");
}

TEST_F(CFileDateLogUtilTest, AppendsDatedLinesInTheDayFolder) {
    const std::string requested = mFolder.str("logs/app.txt");
    CFileDateLogUtil::tryLogToDateFolder(requested, "start");
    setNow(2024, 3, 7, 23, 1, 2);
    // The other logger must end up in the same dated file, so the two can be mixed on one path.
    CFileLogUtil::tryLogToPath(requested, "end");
    // An absent message still writes a line, with just the time prefix.
    CFileDateLogUtil::tryLogToDateFolder(requested, std::nullopt);
    EXPECT_EQ(TempFolder::read(mFolder.path() / "logs/2024-03/0307/app.txt"),
              "2024-03-07 08:30:05 start\r\n2024-03-07 23:01:02 end\r\n2024-03-07 23:01:02 \r\n");
}

TEST_F(CFileDateLogUtilTest, EntriesAcrossMidnightGoToTheirOwnDayFolders) {
    const std::string requested = mFolder.str("app.txt");
    // The two entries are 200 ms apart on either side of midnight, so the folder has to be worked
    // out anew for each entry. The milliseconds do not show in the prefix.
    setNow(2024, 12, 31, 23, 59, 59, 900);
    CFileDateLogUtil::tryLogToDateFolder(requested, "old");
    setNow(2025, 1, 1, 0, 0, 0, 100);
    CFileDateLogUtil::tryLogToDateFolder(requested, "new");
    EXPECT_EQ(TempFolder::read(mFolder.path() / "2024-12/1231/app.txt"), "2024-12-31 23:59:59 old\r\n");
    EXPECT_EQ(TempFolder::read(mFolder.path() / "2025-01/0101/app.txt"), "2025-01-01 00:00:00 new\r\n");
}

TEST_F(CFileDateLogUtilTest, PathWithoutFolderIsDatedInTheCurrentFolderNotTheRoot) {
    // The process id keeps the name distinct from other running tests, so the check on the root
    // folder below looks for this test's file alone.
    const std::string name = "rlr-dated-" + std::to_string(::getpid()) + ".txt";
    inFolder(mFolder.path(), [&] { CFileDateLogUtil::tryLogToDateFolder(name, "here"); });
    EXPECT_EQ(TempFolder::read(mFolder.path() / "2024-03/0307" / name), "2024-03-07 08:30:05 here\r\n");
    EXPECT_FALSE(fs::exists(fs::path("/2024-03/0307") / name));
}

TEST_F(CFileDateLogUtilTest, FailuresGoToTheErrorStreamAndAreNotPassedOn) {
    // This succeeds and leaves a regular file named blocker in the day folder, which the first
    // case below then uses as a folder.
    CFileDateLogUtil::tryLogToDateFolder(mFolder.str("blocker"), "x");  // blocker/... cannot be a folder
    const fs::path blocker = mFolder.path() / "2024-03/0307/blocker";
    ASSERT_TRUE(fs::is_regular_file(blocker));
    fs::create_directories(mFolder.path() / "d/2024-03/0307/taken.txt");

    const std::string cases[] = {
        (blocker / "app.txt").string(),                          // a folder part that is a file
        mFolder.str("d/taken.txt"),                              // the dated file is a folder
        mFolder.str("logs/"),                                    // no file name
        mFolder.str("cut") + std::string(1, '\0') + "/app.txt",  // embedded NUL
    };
    for (const auto& path : cases) {
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(CFileDateLogUtil::tryLogToDateFolder(path, "x"));
        EXPECT_NE(testing::internal::GetCapturedStderr(), "") << path;
    }
    // A refused path must not leave folders behind: neither logs nor cut, the part of the name
    // ahead of the NUL, may appear.
    EXPECT_FALSE(fs::exists(mFolder.path() / "logs"));
    EXPECT_FALSE(fs::exists(mFolder.path() / "cut"));

    testing::internal::CaptureStderr();
    // An empty path has no folder of its own and would be dated in the current one, so the calls
    // run inside the temporary folder, where any stray file can be seen.
    inFolder(mFolder.path(), [] {
        CFileDateLogUtil::tryLogToDateFolder("", "x");
        CFileLogUtil::tryLogToPath(std::nullopt, "x");
    });
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("no file name"), std::string::npos) << errors;
    EXPECT_NE(errors.find("absent"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(mFolder.path() / "2024-03/0307/0307"));
    // The one entry is blocker, so the refused calls added nothing to the day folder.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(mFolder.path() / "2024-03/0307"), fs::directory_iterator()), 1);
}
