/*
 * Checks which stream each log call writes to and the exact line it produces. Both streams are
 * captured in each test, so that a line sent to the wrong one is noticed.
 */
#include "Assets/Scripts/CUtility/Log/CLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

using Assets::Scripts::CUtility::Log::CLog;

TEST(CLog, DebugAndWarningLinesGoToTheStandardOutput) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    CLog::d("text");
    CLog::d(std::int32_t{-7});
    CLog::d(std::int64_t{9'000'000'000});
    CLog::w("careful");
    // An exception is written as its qualified type name, a colon and its what() text.
    CLog::w(std::runtime_error("bad"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "text\n-7\n9000000000\ncareful\nstd::runtime_error: bad\n");
}

TEST(CLog, ErrorLinesGoToTheErrorStream) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    CLog::e("broken");
    CLog::e(std::invalid_argument("arg"));
    CLog::ec("Net", "down");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "broken\nstd::invalid_argument: arg\n[Net] down\n");
}
