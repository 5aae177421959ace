/*
 * Checks that a reported error is written to the error stream whether or not it is also raised as
 * std::logic_error. Raising depends on a process-wide switch, or on a flag passed with the call
 * that takes precedence. As the switch is static, the fixture turns it off after each test.
 */
#include "Assets/Scripts/CUtility/Log/CDebugMode.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Assets::Scripts::CUtility::Log::CDebugMode;

namespace {

class CDebugModeTest : public testing::Test {
protected:
    // Runs even after a failed assertion, so the first test can rely on finding the switch off in
    // any order of tests.
    void TearDown() override { CDebugMode::setIsThrowDevelopNewError(false); }
};

}  // namespace

TEST_F(CDebugModeTest, SwitchOffOnlyWritesTheError) {
    EXPECT_FALSE(CDebugMode::isThrowDevelopNewError());
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(CDebugMode::checkThrowDevelopNewError("object cannot be null."));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "object cannot be null.\n");
}

TEST_F(CDebugModeTest, SwitchOnWritesAndRaisesWithTheMessage) {
    CDebugMode::setIsThrowDevelopNewError(true);
    testing::internal::CaptureStderr();
    try {
        CDebugMode::checkThrowDevelopNewError("object cannot be null.");
        ADD_FAILURE() << "no error raised";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "object cannot be null.");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "object cannot be null.\n");
}

// Both directions are tried: true raises with the switch off, and false stays quiet with it on.
TEST_F(CDebugModeTest, ExplicitFlagOverridesTheSwitch) {
    testing::internal::CaptureStderr();
    EXPECT_THROW(CDebugMode::checkThrowDevelopNewError(true, "a"), std::logic_error);
    CDebugMode::setIsThrowDevelopNewError(true);
    EXPECT_NO_THROW(CDebugMode::checkThrowDevelopNewError(false, "b"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "a\nb\n");
}
