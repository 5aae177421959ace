/*
 * Feeds argument lists to the command line parser and checks both the values it returns and the
 * exact wording of its errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/CommandLine.h"

namespace engine::test {
namespace {

TEST(ProgramOptionsTest, DrawingOptions) {
    const CommandLine line = CommandLine::parse(
        std::vector<std::string>{"--headless", "--demo", "--frames", "30", "--screenshot=a.png"});
    ASSERT_TRUE(line.ok());
    EXPECT_TRUE(line.isHeadless());
    EXPECT_TRUE(line.isDemo());
    EXPECT_EQ(line.frames(), 30);
    EXPECT_EQ(line.screenshot(), std::filesystem::path("a.png"));
    // With no arguments the frame count is an empty optional, so a caller can tell "not given"
    // from a number.
    EXPECT_FALSE(CommandLine::parse(std::vector<std::string>{}).frames().has_value());
}

TEST(ProgramOptionsTest, BadDrawingOptions) {
    // Both ways of writing a value, "--frames 0" and "--frames=2x", lead to the same message.
    // 99999999999 does not fit a 32-bit int and must be reported like the others, not wrapped into
    // range.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames", "0"}, "--frames needs a whole number from 1 to 1000000, got \"0\""},
        {{"--frames", "-3"}, "--frames needs a whole number from 1 to 1000000, got \"-3\""},
        {{"--frames=2x"}, "--frames needs a whole number from 1 to 1000000, got \"2x\""},
        {{"--frames=99999999999"}, "--frames needs a whole number from 1 to 1000000, got \"99999999999\""},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot="}, "--screenshot needs a file name, got \"\""},
        {{"--demo=1"}, "--demo takes no value, got \"--demo=1\""},
    };
    for (const auto& [arguments, message] : cases) {
        const CommandLine line = CommandLine::parse(arguments);
        // Stops the test here on a wrong count, because the next line indexes the first error.
        ASSERT_EQ(line.errors().size(), 1u) << arguments[0];
        EXPECT_EQ(line.errors()[0], message);
    }
}

}  // namespace
}  // namespace engine::test
