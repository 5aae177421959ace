/*
 * Feeds argument lists to the command line parser and compares the values, the exact error texts
 * and the help it gives back. Parsing does not stop at a bad argument: errors gather in a list,
 * and the options that were understood stay readable beside them. A value may be a separate
 * argument or joined to its option with an equals sign. Text quoted in an error is escaped in the
 * way that the last test checks on its own.
 */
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
    // The largest 64-bit value, 2^64 - 1, is still accepted; one more is refused in the next test.
    EXPECT_EQ(joined.seed(), 18446744073709551615u);

    const CommandLine none = CommandLine::parse({});
    EXPECT_TRUE(none.ok());
    // An option that was not given reads as empty or false, and its absence is no error.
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
    // Numbers are refused just outside their range: the seed 18446744073709551616 is 2^64 and must
    // not wrap to 0, stages 0 and 9 surround 1 to 8, and runs 0 and 100001 surround 1 to 100000.
    // An option's name after --data-dir is not taken as its value. The escape byte in
    // "--bad\x1b[2J" comes back as the text \x1B, so printing the message does not clear the
    // screen.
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
        {{"--bad\x1b[2J"}, "unknown option \"--bad\\x1B[2J\""},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--size", "1080"}, "--size needs WIDTHxHEIGHT, each from 64 to 8192, got \"1080\""},
        {{"--size=10x9000"}, "--size needs WIDTHxHEIGHT, each from 64 to 8192, got \"10x9000\""},
        {{"--size=x"}, "--size needs WIDTHxHEIGHT, each from 64 to 8192, got \"x\""},
        {{"--screen", "Shop"}, "--screen needs shop, bosses, language, ranking or ending, got \"Shop\""},
        {{"--boss", "9"}, "--boss needs a stage from 1 to 8, got \"9\""},
        {{"--boss=0"}, "--boss needs a stage from 1 to 8, got \"0\""},
        {{"--runs", "0"}, "--runs needs a whole number from 1 to 100000, got \"0\""},
        {{"--runs=100001"}, "--runs needs a whole number from 1 to 100000, got \"100001\""},
        {{"--summary="}, "--summary needs a file name, got \"\""},
        {{"--autoplay=1"}, "--autoplay takes no value, got \"--autoplay=1\""},
    };
    for (const Case& item : cases) {
        const CommandLine line = CommandLine::parse(item.args);
        // Stops the test on a wrong count, so that errors()[0] below does not read an empty list.
        ASSERT_EQ(line.errors().size(), 1u) << item.error;
        EXPECT_EQ(line.errors()[0], item.error);
    }
    // What was understood is kept beside the errors.
    const CommandLine mixed = CommandLine::parse({"--data-dir", "--play", "--seed", "7", "--what"});
    // --data-dir finds an option where its value should be, and --what is unknown: two errors.
    // --play is left in place and still read as an option of its own.
    EXPECT_EQ(mixed.errors().size(), 2u);
    EXPECT_TRUE(mixed.isPlay());
    EXPECT_EQ(mixed.seed(), 7u);
    EXPECT_FALSE(mixed.dataDir());
}

TEST(CommandLineTest, RefusesRepeatedAndContradictingOptions) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Repeating is refused even with the same value, and the joined and separate forms count as
    // one option. The two names in a conflict stand in a fixed order, not the one they were typed
    // in: --fullscreen --headless is reported as "--headless and --fullscreen".
    const std::vector<Case> cases = {
        {{"--seed", "1", "--seed", "1"}, "--seed is given more than once"},
        {{"--play", "--play"}, "--play is given more than once"},
        {{"--data-dir=a", "--data-dir", "b"}, "--data-dir is given more than once"},
        {{"--demo", "--play"}, "--demo and --play cannot be used together"},
        {{"--fullscreen", "--headless"}, "--headless and --fullscreen cannot be used together"},
        {{"--fullscreen", "--size", "640x480"}, "--fullscreen and --size cannot be used together"},
        {{"--windowed", "--fullscreen"}, "--fullscreen and --windowed cannot be used together"},
        {{"--headless", "--windowed"}, "--headless and --windowed cannot be used together"},
        {{"--verbose", "--verbose"}, "--verbose is given more than once"},
        {{"--play", "--boss", "2"}, "--play and --boss cannot be used together"},
        {{"--screen=shop", "--boss=2"}, "--screen and --boss cannot be used together"},
        {{"--demo", "--screen=ending"}, "--demo and --screen cannot be used together"},
        {{"--autoplay", "--demo"}, "--demo and --autoplay cannot be used together"},
    };
    for (const Case& item : cases) {
        const CommandLine line = CommandLine::parse(item.args);
        ASSERT_EQ(line.errors().size(), 1u) << item.error;
        EXPECT_EQ(line.errors()[0], item.error);
    }
    EXPECT_TRUE(CommandLine::parse({"--headless", "--size", "640x480", "--demo", "--seed", "3"}).ok());
    EXPECT_TRUE(CommandLine::parse({"--windowed", "--size", "640x480", "--verbose"}).ok());
    EXPECT_EQ(CommandLine::parse({"--screen", "ending"}).screen(), "ending");
    EXPECT_EQ(CommandLine::parse({"--boss=8"}).boss(), 8);
    const CommandLine bot =
        CommandLine::parse({"--autoplay", "--headless", "--runs", "50", "--summary=runs.jsonl"});
    EXPECT_TRUE(bot.ok() && bot.isAutoplay());
    EXPECT_EQ(bot.runs(), 50);
    EXPECT_EQ(bot.summary(), std::filesystem::path("runs.jsonl"));
}

TEST(CommandLineTest, HelpNamesEveryOptionAndTheDesktopOptionsAreRead) {
    const CommandLine line = CommandLine::parse({"--windowed", "--verbose"});
    EXPECT_TRUE(line.isWindowed() && line.isVerbose());
    EXPECT_FALSE(line.isHelp() || line.isVersion() || line.isFullscreen());
    EXPECT_TRUE(CommandLine::parse({"--help"}).isHelp());
    EXPECT_TRUE(CommandLine::parse({"--version"}).isVersion());
    const std::string help = CommandLine::help();
    const std::string usage = CommandLine::usage();
    for (const char* option :
         {"--help", "--version", "--fullscreen", "--windowed", "--size WxH", "--verbose", "--play",
          "--screen NAME", "--boss N", "--seed N", "--data-dir DIR", "--demo", "--headless", "--frames N",
          "--screenshot FILE", "--autoplay", "--runs N", "--summary FILE"}) {
        // The line break and two spaces before the name, and the space after it, pin the option to
        // the start of its own help line, so a mention inside another description does not count.
        EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
        EXPECT_NE(usage.find(std::string("[") + option + "]"), std::string::npos) << option;
    }
    EXPECT_EQ(usage.find('\n'), std::string::npos);
}

// What reaches the terminal: printable text and well-formed UTF-8 as they are, everything that
// could change the terminal or hide text escaped.
TEST(CommandLineTest, ShowsArgumentsEscaped) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain --x=1", "\"plain --x=1\""},
        {"caf\xc3\xa9 \xe6\xbc\xa2", "\"caf\xc3\xa9 \xe6\xbc\xa2\""},
        {"a\nb\tc\x7f", "\"a\\x0Ab\\x09c\\x7F\""},
        {"\xff\xc3(\xed\xa0\x80\xc0\xaf", "\"\\xFF\\xC3(\\xED\\xA0\\x80\\xC0\\xAF\""},
        {"\xe2\x80\xae"
         "evil\xc2\x9b",
         "\"\\u202Eevil\\u009B\""},
        {"back\\slash \"q\"", "\"back\\\\slash \\\"q\\\"\""},
        {std::string(100, 'a'), "\"" + std::string(80, 'a') + "...\""},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(CommandLine::shown(text), shown);
    }
    const CommandLine line = CommandLine::parse({"--\xff\x1b]0;x\x07"});
    ASSERT_EQ(line.errors().size(), 1u);
    EXPECT_EQ(line.errors()[0], "unknown option \"--\\xFF\\x1B]0;x\\x07\"");
}

}  // namespace
