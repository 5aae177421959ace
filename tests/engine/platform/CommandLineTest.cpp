#include "engine/platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::CommandLine;

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    const CommandLine line =
        CommandLine::parse({"--data-dir", "/tmp/rlr data", "--seed", "42", "--play", "--fullscreen"});
    EXPECT_TRUE(line.ok());
    EXPECT_EQ(line.dataDir(), std::filesystem::path("/tmp/rlr data"));
    EXPECT_EQ(line.seed(), 42u);
    EXPECT_TRUE(line.isPlay());
    EXPECT_TRUE(line.isFullscreen());

    const CommandLine joined = CommandLine::parse({"--data-dir=rel/dir", "--seed=18446744073709551615"});
    EXPECT_TRUE(joined.ok());
    EXPECT_EQ(joined.dataDir(), std::filesystem::path("rel/dir"));
    EXPECT_EQ(joined.seed(), 18446744073709551615u);

    const CommandLine none = CommandLine::parse({});
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(none.dataDir() || none.seed() || none.isPlay() || none.isFullscreen());

    EXPECT_EQ(CommandLine::parse({"--size", "1080x1920"}).size(), std::make_pair(1080, 1920));

    const char* argv[] = {"redlightrun", "--play", nullptr};
    EXPECT_TRUE(CommandLine::parse(2, argv).isPlay());
}

TEST(CommandLineTest, BadInputGivesOneErrorLineEach) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"--seed", "abc"}, "--seed needs a whole number from 0 to 18446744073709551615, got \"abc\""},
        {{"--seed", "-5"}, "--seed needs a whole number from 0 to 18446744073709551615, got \"-5\""},
        {{"--seed=18446744073709551616"},
         "--seed needs a whole number from 0 to 18446744073709551615, got \"18446744073709551616\""},
        {{"--seed=12x"}, "--seed needs a whole number from 0 to 18446744073709551615, got \"12x\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--data-dir", "--play"}, "--data-dir needs a value"},
        {{"--data-dir="}, "--data-dir needs a folder name, got \"\""},
        {{"--play=yes"}, "--play takes no value, got \"--play=yes\""},
        {{"--fly"}, "unknown option \"--fly\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"--bad\x1b[2J"}, "unknown option \"--bad?[2J\""},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--size", "1080"}, "--size needs WIDTHxHEIGHT, each from 64 to 8192, got \"1080\""},
        {{"--size=10x9000"}, "--size needs WIDTHxHEIGHT, each from 64 to 8192, got \"10x9000\""},
        {{"--size=x"}, "--size needs WIDTHxHEIGHT, each from 64 to 8192, got \"x\""},
    };
    for (const Case& item : cases) {
        const CommandLine line = CommandLine::parse(item.args);
        ASSERT_EQ(line.errors().size(), 1u) << item.error;
        EXPECT_EQ(line.errors()[0], item.error);
    }
    // What was understood is kept beside the errors.
    const CommandLine mixed = CommandLine::parse({"--data-dir", "--play", "--seed", "7", "--what"});
    EXPECT_EQ(mixed.errors().size(), 2u);
    EXPECT_TRUE(mixed.isPlay());
    EXPECT_EQ(mixed.seed(), 7u);
    EXPECT_FALSE(mixed.dataDir());
}

}  // namespace
