/*
 * Checks a matcher that looks for many words in one text, first on chosen examples and then
 * against std::string::find on random input. The words are given once to the constructor;
 * findPresent returns one flag per word in that order, and containsAny must agree with those
 * flags.
 */
#include "Assets/Scripts/CUtility/Util/CWordMatcher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Assets::Scripts::CUtility::Util::CWordMatcher;

TEST(CWordMatcherTest, FindsOverlappingAndNestedWords) {
    // The empty word keeps its place in the result but never counts as found. In \"ushers\",
    // \"he\" lies inside \"she\" and \"hers\" overlaps both, so a search that skipped past each
    // hit would lose some.
    const CWordMatcher matcher({"he", "she", "his", "hers", "", "好人", "人"});
    EXPECT_EQ(matcher.findPresent("ushers"),
              (std::vector<bool>{true, true, false, true, false, false, false}));
    EXPECT_EQ(matcher.findPresent("壞人"),
              (std::vector<bool>{false, false, false, false, false, false, true}));
    EXPECT_EQ(matcher.findPresent("好人"),
              (std::vector<bool>{false, false, false, false, false, true, true}));
    EXPECT_TRUE(matcher.containsAny("this"));
    EXPECT_FALSE(matcher.containsAny("hi s"));
    EXPECT_FALSE(matcher.containsAny(""));
    EXPECT_FALSE(CWordMatcher({}).containsAny("anything"));
    EXPECT_FALSE(CWordMatcher({""}).containsAny("anything"));
}

TEST(CWordMatcherTest, AgreesWithPlainSearch) {
    // The fixed seed makes a failing round repeatable. Three letters and words of 1 to 4
    // characters make overlaps, nesting and duplicate words frequent; a subject may also be empty.
    std::mt19937 random(7);
    const auto text = [&](std::size_t length) {
        std::string s(length, 'a');
        for (char& c : s) {
            c = "abc"[random() % 3];
        }
        return s;
    };
    for (int round = 0; round < 500; ++round) {
        std::vector<std::string> words;
        for (int i = 0; i < 6; ++i) {
            words.push_back(text(1 + random() % 4));
        }
        const CWordMatcher matcher(words);
        const std::string subject = text(random() % 20);
        const std::vector<bool> present = matcher.findPresent(subject);
        bool any = false;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const bool expected = subject.find(words[i]) != std::string::npos;
            any = any || expected;
            ASSERT_EQ(present[i], expected) << words[i] << " in " << subject;
        }
        ASSERT_EQ(matcher.containsAny(subject), any) << subject;
    }
}

}  // namespace
