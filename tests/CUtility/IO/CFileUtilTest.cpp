/*
 * Checks the text file helpers: writeToFile replaces the content, appendToFile adds to it, and
 * both end each text with CRLF and create missing folders. These two report failure just by
 * returning false, while appendToFileOrThrow raises a filesystem_error for the same paths.
 */
#include "Assets/Scripts/CUtility/IO/CFileUtil.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

using Assets::Scripts::CUtility::IO::CFileUtil;

TEST(CFileUtil, WriteReplacesAndAppendKeepsEachTextWithCrLf) {
    const TempFolder folder;
    const auto written = folder.path() / "w.txt";
    EXPECT_TRUE(CFileUtil::writeToFile(written, "first"));
    EXPECT_TRUE(CFileUtil::writeToFile(written, "second"));
    EXPECT_EQ(TempFolder::read(written), "second\r\n");

    const auto appended = folder.path() / "a.txt";
    EXPECT_TRUE(CFileUtil::appendToFile(appended, "first"));
    EXPECT_TRUE(CFileUtil::appendToFile(appended, "second"));
    EXPECT_EQ(TempFolder::read(appended), "first\r\nsecond\r\n");
}

TEST(CFileUtil, CreatesMissingFoldersAndWritesUtf8WithoutBom) {
    const TempFolder folder;
    const auto file = folder.path() / "x" / "y" / "z.txt";
    // The escapes are a two-byte and a three-byte UTF-8 character; they must come back byte for
    // byte, with no byte order mark in front.
    EXPECT_TRUE(CFileUtil::appendToFile(file, "h\xC3\xA9llo \xE4\xBD\xA0"));
    EXPECT_EQ(TempFolder::read(file), "h\xC3\xA9llo \xE4\xBD\xA0\r\n");
    // An empty text still writes its line end.
    EXPECT_TRUE(CFileUtil::writeToFile(folder.path() / "n" / "w.txt", ""));
    EXPECT_EQ(TempFolder::read(folder.path() / "n" / "w.txt"), "\r\n");
}

TEST(CFileUtil, FailuresAreSilentAndLeaveNothingBehind) {
    const TempFolder folder;
    ASSERT_TRUE(CFileUtil::writeToFile(folder.path() / "plain", "content"));
    const std::filesystem::path cases[] = {
        folder.path(),                          // a folder
        folder.path() / "plain" / "under.txt",  // a folder part that is a file
        std::filesystem::path(folder.str("cut") + std::string(1, '\0') + ".txt"),  // embedded NUL
        std::filesystem::path(),
    };
    // Both streams are captured around the whole loop, so a message about any of the paths would
    // show up.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    for (const auto& path : cases) {
        EXPECT_FALSE(CFileUtil::appendToFile(path, "x"));
        EXPECT_FALSE(CFileUtil::writeToFile(path, "x"));
        EXPECT_THROW(CFileUtil::appendToFileOrThrow(path, "x"), std::filesystem::filesystem_error);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // System calls read a path up to its first NUL, so passing this one on unchecked would have
    // created a file named cut.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "cut"));
    // Using plain as a folder part must leave its content as it was.
    EXPECT_EQ(TempFolder::read(folder.path() / "plain"), "content\r\n");
}
