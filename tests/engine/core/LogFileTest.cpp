/*
 * Checks where log lines go, first through a whole Runtime whose options set the console behaviour
 * and the file, then through a LogFile opened directly with a small size limit. The tests read the
 * files back from a TempFolder, so it is the text on disk that counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/LogFile.h"
#include "engine/core/Runtime.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

// The program's routing: the terminal gets warnings and errors, the file every line.
TEST(LogFileTest, TerminalShowsWarningsAndErrorsWhileTheFileKeepsEveryLine) {
    TempFolder folder;
    const std::filesystem::path file = folder / "game.log";
    // This text has to be there before the Runtime starts, because the check on game.log.1 expects
    // it to have been moved aside.
    TempFolder::write(file, "the last run's lines\n");
    RuntimeOptions options;
    options.consoleDebugLines = false;
    options.logFile = file;
    {
        // The block ends this Runtime before the file is read back below.
        Runtime runtime(options);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        Debug::log("Plane OnCollisionEnter:PoliceCar(Clone)");
        Debug::logWarning("a warning");
        Debug::logError("an error");
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, "a warning\nan error\n");
    }
    const std::string kept = TempFolder::read(file);
    EXPECT_NE(kept.find(" Log: Plane OnCollisionEnter:PoliceCar(Clone)\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find(" Warning: a warning\n"), std::string::npos);
    EXPECT_NE(kept.find(" Error: an error\n"), std::string::npos);
    EXPECT_EQ(TempFolder::read(folder / "game.log.1"), "the last run's lines\n") << "the previous run kept";

    options.consoleDebugLines = true;
    // This Runtime opens the same file again, so both logs had to be read before it starts.
    Runtime verbose(options);
    ::testing::internal::CaptureStdout();
    Debug::log("a debug line");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "a debug line\n") << "--verbose";
}

TEST(LogFileTest, AFullFileSaysSoOnceAndAMissingFolderIsAWarning) {
    TempFolder folder;
    LogFile log;
    std::string error;
    ASSERT_TRUE(log.open(folder / "small.log", error, 100));
    log.write(LogType::Log, "first");
    // 200 characters cannot fit within the limit of 100, so this line is dropped and the notice is
    // written instead.
    log.write(LogType::Log, std::string(200, 'x'));
    // A full log stays full: even a short line is no longer kept.
    log.write(LogType::Error, "later");
    log.close();
    const std::string kept = TempFolder::read(folder / "small.log");
    EXPECT_NE(kept.find("first"), std::string::npos);
    EXPECT_NE(kept.find("the log file is full; later lines are not kept"), std::string::npos);
    EXPECT_EQ(kept.find("xxx"), std::string::npos);
    EXPECT_EQ(kept.find("Error: later"), std::string::npos);

    RuntimeOptions options;
    // The folder "missing" does not exist, so opening fails; the Runtime still starts, with a null
    // logFile().
    options.logFile = folder / "missing" / "game.log";
    ::testing::internal::CaptureStderr();
    Runtime runtime(options);
    EXPECT_EQ(runtime.logFile(), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot write the log file"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
