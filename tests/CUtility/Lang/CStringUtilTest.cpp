/*
 * Checks text helpers that test for emptiness, split, pad with zeros, and cut a text or path in
 * two at a separator. Many cases pass an absent text, and the outcome depends on the method:
 * splitting by one separator gives an empty list, splitting by a list of separators gives no list,
 * padding gives an absent text, and the cutting methods give empty texts.
 */
#include "Assets/Scripts/CUtility/Lang/CStringUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Assets::Scripts::CUtility::Collections::CList;
using Assets::Scripts::CUtility::Lang::CStringUtil;

namespace {

using Pieces = std::vector<std::string>;

TEST(CStringUtil, IsEmpty) {
    EXPECT_TRUE(CStringUtil::isEmpty(std::nullopt));
    EXPECT_TRUE(CStringUtil::isEmpty(""));
    EXPECT_FALSE(CStringUtil::isEmpty(" "));
}

// The scan goes from left to right and resumes after each match, so "aaa" cut by "aa" matches once
// at the start and leaves "a". An empty splitter cuts nothing and the whole text comes back as one
// piece.
TEST(CStringUtil, SplitDropsEmptyPieces) {
    struct Case {
        std::optional<std::string_view> text;
        std::string_view splitter;
        Pieces expected;
    };
    const Case cases[] = {
        {"a,,b", ",", {"a", "b"}}, {",a,b,", ",", {"a", "b"}}, {"a<;>b<;><;>c", "<;>", {"a", "b", "c"}},
        {"aaa", "aa", {"a"}},      {",,,", ",", {}},           {"", ",", {}},
        {"abc", ",", {"abc"}},     {"abc", "", {"abc"}},       {std::nullopt, ",", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CStringUtil::split(c.text, c.splitter), c.expected) << c.text.value_or("(absent)");
    }
}

TEST(CStringUtil, SplitByAListTakesTheFirstMatchingSeparatorAtEachPlace) {
    const CList<std::string> separators{"<;>", "<", ";"};
    const auto pieces = CStringUtil::split("a<;>b<c;;d<", &separators);
    // The assertion ends the test here if there is no list, before the next line dereferences it.
    ASSERT_TRUE(pieces);
    EXPECT_EQ(static_cast<const Pieces&>(*pieces), (Pieces{"a", "b", "c", "d"}));

    // Order matters: "<" listed first splits "<;>" into "<" and ";>".
    const CList<std::string> shortFirst{"<", "<;>"};
    EXPECT_EQ(static_cast<const Pieces&>(*CStringUtil::split("a<;>b", &shortFirst)), (Pieces{"a", ";>b"}));

    // An empty separator is skipped rather than matched at each place, so the text stays whole.
    const CList<std::string> onlyEmpty{""};
    EXPECT_EQ(static_cast<const Pieces&>(*CStringUtil::split("a b", &onlyEmpty)), (Pieces{"a b"}));
    EXPECT_TRUE(CStringUtil::split("", &separators)->empty());

    // An empty list of separators, a null list and an absent text all give no result, which
    // differs from the empty list that an empty text gives above.
    const CList<std::string> none;
    EXPECT_FALSE(CStringUtil::split("a;b", &none));
    EXPECT_FALSE(CStringUtil::split("a;b", nullptr));
    EXPECT_FALSE(CStringUtil::split(std::nullopt, &separators));
}

// The length is a minimum: a text that is already long enough, or a negative length, leaves the
// text unchanged and nothing is cut off.
TEST(CStringUtil, AddZeroFront) {
    EXPECT_EQ(CStringUtil::addZeroFront("7", 3), "007");
    EXPECT_EQ(CStringUtil::addZeroFront("", 2), "00");
    EXPECT_EQ(CStringUtil::addZeroFront("1234", 3), "1234");
    EXPECT_EQ(CStringUtil::addZeroFront("123", 3), "123");
    EXPECT_EQ(CStringUtil::addZeroFront("5", -1), "5");
    EXPECT_EQ(CStringUtil::addZeroFront(std::nullopt, 3), std::nullopt);
    // Lengths count as the stored texts count them: one unit per character of the basic plane.
    EXPECT_EQ(CStringUtil::addZeroFront("\xE4\xB8\x80", 3), "00\xE4\xB8\x80");
    // This character lies outside the basic plane and counts as two units, so a length of 3 leaves
    // room for one zero. The character above counts as one unit and gets two.
    EXPECT_EQ(CStringUtil::addZeroFront("\xF0\x9F\x98\x80", 3), "0\xF0\x9F\x98\x80");

    EXPECT_EQ(CStringUtil::addZeroFront(5, 4), "0005");
    // Zeros go in front of the sign, not after it: "-5" takes two units, so two zeros fill it up
    // to 4.
    EXPECT_EQ(CStringUtil::addZeroFront(-5, 4), "00-5");
    EXPECT_EQ(CStringUtil::addZeroFront(12345, 4), "12345");
    EXPECT_EQ(CStringUtil::addZeroFront(INT32_MIN, 12), "0-2147483648");
}

// With fromTail the cut is made at the last separator, otherwise at the first, and the separator
// itself belongs to neither part. If it does not occur, the head is the whole text and the tail is
// empty. An empty separator matches at the end where the search begins, so "abc" falls wholly into
// the tail from the front and wholly into the head from the back.
TEST(CStringUtil, HeadAndTailAroundASplit) {
    struct Case {
        std::optional<std::string_view> text;
        std::string_view split;
        bool fromTail;
        const char* head;
        const char* tail;
    };
    const Case cases[] = {
        {"a.b.c", ".", false, "a", "b.c"},
        {"a.b.c", ".", true, "a.b", "c"},
        {"a<:>b<:>c", "<:>", true, "a<:>b", "c"},
        {"abc", ".", false, "abc", ""},
        {"abc", ".", true, "abc", ""},
        {".abc", ".", false, "", "abc"},
        {"abc.", ".", true, "abc", ""},
        {"abc", "", false, "", "abc"},
        {"abc", "", true, "abc", ""},
        {std::nullopt, ".", false, "", ""},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.text.value_or("(absent)")) + (c.fromTail ? " tail" : " head");
        EXPECT_EQ(CStringUtil::getHeadString(c.text, c.split, c.fromTail), c.head) << label;
        EXPECT_EQ(CStringUtil::getTailString(c.text, c.split, c.fromTail), c.tail) << label;
    }
}

// The cut is at the last backslash if there is one, otherwise at the last slash. "/c.txt" and
// "c.txt" both give an empty folder, so the result does not tell a root path from a bare file
// name.
TEST(CStringUtil, FolderAndFileOfAPath) {
    struct Case {
        std::optional<std::string_view> path;
        const char* folder;
        const char* file;
    };
    const Case cases[] = {
        {"a/b/c.txt", "a/b", "c.txt"},
        {"c.txt", "", "c.txt"},
        {"a\\b\\c.txt", "a\\b", "c.txt"},
        // A backslash wins over any slash.
        {"a\\b/c.txt", "a", "b/c.txt"},
        {"a/b\\c.txt", "a/b", "c.txt"},
        {"/c.txt", "", "c.txt"},
        {"logs/", "logs", ""},
        {"", "", ""},
        {std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CStringUtil::getFolderPath(c.path), c.folder) << c.path.value_or("(absent)");
        EXPECT_EQ(CStringUtil::getFileName(c.path), c.file) << c.path.value_or("(absent)");
    }
}

}  // namespace
