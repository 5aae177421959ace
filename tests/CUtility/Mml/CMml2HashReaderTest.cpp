/*
 * Checks how CMml2HashReader turns text of the form key<:>value<;> into a map and how its typed
 * getters convert the values. Parsing happens in the constructor or in loadFromString, and the
 * getters then look up the finished map. Problems are reported as lines on the error stream, so
 * many tests capture that stream around the call. A last test compares the reader with
 * PlainMmlReader on thousands of random texts.
 */
#include "Assets/Scripts/CUtility/Mml/CMml2HashReader.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "Assets/Scripts/CUtility/Lang/CDateTime.h"
#include "tests/CUtility/Mml/PlainMmlReader.h"

using Assets::Scripts::CUtility::Lang::CDateTime;
using Assets::Scripts::CUtility::Mml::CMml2HashReader;

namespace {

using Map = std::map<std::string, std::string>;

// Copies the entries into a std::map, so comparisons do not depend on the order in which the
// reader keeps them.
Map toMap(const CMml2HashReader& pReader) {
    return Map(pReader.getHashMap().begin(), pReader.getHashMap().end());
}

// Counts the places where pLine is followed by a line feed. The match may be the end of a longer
// line. With an empty pLine it counts the line feeds themselves, so "a\nb\n" gives 2.
int countLines(const std::string& pText, const std::string& pLine) {
    int count = 0;
    for (std::size_t at = pText.find(pLine + "\n"); at != std::string::npos;
         at = pText.find(pLine + "\n", at + 1)) {
        ++count;
    }
    return count;
}

struct ReadCase {
    std::string text;
    Map expected;
    // Compared as a whole, so an empty text here also demands that nothing is reported.
    std::string errors;  // what the error stream receives
};

class CMml2HashReaderCases : public testing::TestWithParam<ReadCase> {};

TEST_P(CMml2HashReaderCases, ReadsTheEntries) {
    const ReadCase& c = GetParam();
    // The capture has to start before the reader is built, since the constructor already parses
    // the text and writes the errors.
    testing::internal::CaptureStderr();
    const CMml2HashReader reader(c.text);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.errors);
    EXPECT_EQ(toMap(reader), c.expected);
}

// The rows follow from three steps: CR LF and LF are removed, the text is split at <;> and each
// entry at <:>, and empty parts are dropped. So "<:>x<;>" has x as its only part, which becomes a
// key with an empty value. "a<:>1<:><;>" still has two parts and is kept, while "a<:>1<:>2<;>" has
// three and is skipped with an error line. A lone CR is ordinary text.
INSTANTIATE_TEST_SUITE_P(
    Texts, CMml2HashReaderCases,
    testing::Values(
        ReadCase{"a<:>1<;>b<:>2<;>", {{"a", "1"}, {"b", "2"}}, ""},
        ReadCase{"a<:>1<;>\r\nb<:>2<;>\r\n", {{"a", "1"}, {"b", "2"}}, ""},
        ReadCase{"a<:>1<;>\nb<:>2<;>\n", {{"a", "1"}, {"b", "2"}}, ""},
        ReadCase{"a<:>1<;>a<:>2<;>", {{"a", "2"}}, ""}, ReadCase{"a<:><;>", {{"a", ""}}, ""},
        ReadCase{"a<;>", {{"a", ""}}, ""}, ReadCase{"<:>x<;>", {{"x", ""}}, ""},
        ReadCase{"a<:>1<:>2<;>b<:>3<;>", {{"b", "3"}}, "splits.length > 2\n"},
        ReadCase{"a<:>li\r\nne<;>", {{"a", "line"}}, ""}, ReadCase{"a<:>li\rne<;>", {{"a", "li\rne"}}, ""},
        ReadCase{"a<:>x\r\r\n<;>", {{"a", "x\r"}}, ""}, ReadCase{"a<:>1<;> ", {{"a", "1"}, {" ", ""}}, ""},
        ReadCase{"a<:>1", {{"a", "1"}}, ""}, ReadCase{" a\t<:> 1 <;>", {{" a\t", " 1 "}}, ""},
        ReadCase{"", {}, ""}, ReadCase{"\r\n\n", {}, ""}, ReadCase{"<;><:><;><:><:><;>", {}, ""},
        ReadCase{"a<:>1<:><;>", {{"a", "1"}}, ""}, ReadCase{"a<:>\r\n<;>", {{"a", ""}}, ""},
        // delimiters broken by line breaks are delimiters once the breaks are gone
        ReadCase{"a<\r\n:>1<;\n>b<\n:\r\n>2", {{"a", "1"}, {"b", "2"}}, ""},
        // a lone CR inside a delimiter keeps it apart
        ReadCase{"a<\r:>1<;>", {{"a<\r:>1", ""}}, ""},
        ReadCase{"k<<:>v<<;>k2<:<:>v<;<;>", {{"k<", "v<"}, {"k2<:", "v<;"}}, ""},
        ReadCase{"<:<;>>", {{"<:", ""}, {">", ""}}, ""}, ReadCase{"中<:>文字<;>", {{"中", "文字"}}, ""}));

TEST(CMml2HashReader, LoadingAgainReplacesTheMap) {
    CMml2HashReader reader("a<:>1<;>");
    reader.loadFromString("b<:>2<;>");
    EXPECT_EQ(toMap(reader), (Map{{"b", "2"}}));
    reader.loadFromString(std::string_view());  // empty, without any data behind it
    EXPECT_TRUE(reader.getHashMap().empty());
}

TEST(CMml2HashReader, NoTextIsRefusedAndLeavesTheMapEmpty) {
    CMml2HashReader reader("a<:>1<;>");
    testing::internal::CaptureStderr();
    reader.loadFromString(std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    // The earlier entry is gone too: a refused load does not leave the old map in place.
    EXPECT_TRUE(reader.getHashMap().empty());
}

TEST(CMml2HashReader, ValueAndStringTellAbsentFromEmpty) {
    const CMml2HashReader reader("a<:><;>b<:>x<;>");
    EXPECT_TRUE(reader.containsKey("a"));
    EXPECT_FALSE(reader.containsKey("A"));
    // A key with an empty value gives an empty text, a key that is not there gives no value at
    // all. Keys are compared with regard to case.
    EXPECT_EQ(reader.getValue("a"), std::optional<std::string>(""));
    EXPECT_EQ(reader.getString("b"), std::optional<std::string>("x"));
    EXPECT_EQ(reader.getValue("missing"), std::nullopt);
    EXPECT_EQ(reader.getString("missing"), std::nullopt);
}

TEST(CMml2HashReader, TypedGettersConvert) {
    // The numbers are chosen to need their type: -300 does not fit in a signed byte, 200 only fits
    // in an unsigned one, and 9000000000 is beyond 32 bits.
    const CMml2HashReader reader(
        "i<:>-42<;>s<:>-300<;>sb<:>-7<;>b<:>200<;>l<:>9000000000<;>f<:>1.5<;>d<:>-2.25<;>"
        "t<:>2024-03-07 10:20:30<;>");
    EXPECT_EQ(reader.getInt("i"), -42);
    EXPECT_EQ(reader.getShort("s"), -300);
    EXPECT_EQ(reader.getSByte("sb"), -7);
    EXPECT_EQ(reader.getByte("b"), 200);
    EXPECT_EQ(reader.getLong("l"), 9000000000LL);
    EXPECT_EQ(reader.getFloat("f"), 1.5f);
    EXPECT_EQ(reader.getDouble("d"), -2.25);
    EXPECT_EQ(reader.getDate("t"), CDateTime::fromParts(2024, 3, 7, 10, 20, 30).value());
}

TEST(CMml2HashReader, MissingKeysGiveTheDefaultsSilently) {
    const CMml2HashReader reader("");
    // The empty capture at the end is the point here: a missing key is no error, unlike a value
    // that is there but does not convert.
    testing::internal::CaptureStderr();
    EXPECT_EQ(reader.getInt("x"), 0);
    EXPECT_EQ(reader.getShort("x"), 0);
    EXPECT_EQ(reader.getSByte("x"), 0);
    EXPECT_EQ(reader.getByte("x"), 0);
    EXPECT_EQ(reader.getLong("x"), 0);
    EXPECT_EQ(reader.getFloat("x"), 0.0f);
    EXPECT_EQ(reader.getDouble("x"), 0.0);
    EXPECT_FALSE(reader.getBool("x"));
    EXPECT_EQ(reader.getDate("x"), CDateTime());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(CMml2HashReader, UnconvertibleNumbersGiveZeroWithAnErrorLine) {
    const CMml2HashReader reader("a<:><;>b<:>300<;>c<:>x<;>");
    // Runs one getter under its own capture and expects the value 0 together with exactly one line
    // of error text.
    const auto expectZeroWithError = [](auto pGet) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(pGet(), 0);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(countLines(errors, ""), 1) << errors;
    };
    // The empty value of a counts as unconvertible, though a missing key would be silent. The 300
    // under b is a number but lies outside both byte ranges, 0 to 255 and -128 to 127.
    expectZeroWithError([&] { return reader.getInt("a"); });
    expectZeroWithError([&] { return reader.getByte("b"); });
    expectZeroWithError([&] { return reader.getSByte("b"); });
    expectZeroWithError([&] { return reader.getLong("c"); });
    expectZeroWithError([&] { return reader.getDouble("c"); });
}

TEST(CMml2HashReader, BoolsAndDatesFailSilently) {
    const CMml2HashReader reader("t<:>TRUE<;>y<:>yes<;>one<:>1<;>z<:>00001<;>d<:>someday<;>");
    testing::internal::CaptureStderr();
    // TRUE is accepted in capitals, and 00001 is read as the number 1. Any other word, such as
    // yes, gives false without an error line.
    EXPECT_TRUE(reader.getBool("t"));
    EXPECT_FALSE(reader.getBool("y"));
    EXPECT_TRUE(reader.getBool("one"));
    EXPECT_TRUE(reader.getBool("z"));
    EXPECT_EQ(reader.getDate("d"), CDateTime());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The one-pass reader against the plain replace-then-split reading, on random texts made of the
// delimiter characters and line breaks.
TEST(CMml2HashReader, MatchesThePlainReadingOnRandomTexts) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(20240307);
    // With so few characters, whole and broken delimiters turn up often, also with line breaks
    // inside them.
    const std::string alphabet = "<:;>\r\n ab";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 48);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text.push_back(alphabet[pick(random)]);
        }
        const PlainMmlReader::Result expected = PlainMmlReader::read(text);
        testing::internal::CaptureStderr();
        const CMml2HashReader reader(text);
        const std::string errors = testing::internal::GetCapturedStderr();
        // PrintToString shows CR and LF as escapes, so the failing text can be copied into a case
        // of its own.
        ASSERT_EQ(toMap(reader), expected.map) << testing::PrintToString(text);
        // The map alone would not show whether a skipped entry was also reported, so the error
        // lines are counted against the entries the plain reading skipped.
        ASSERT_EQ(countLines(errors, "splits.length > 2"), expected.skipped) << testing::PrintToString(text);
    }
}

}  // namespace
