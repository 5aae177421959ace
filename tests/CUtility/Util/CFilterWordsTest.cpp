/*
 * Checks the word filter: the built-in lists, how entries match, the order of masking and the life
 * of the shared filter. Chinese entries are masked first, anywhere in the text, with one mask
 * character per character up to four. Then the text is lower-cased and padded with a space at both
 * ends, and English entries, stored with a leading space, become "*@#". Entries work in list order
 * on text that is already masked, so a later one can match what an earlier one left. The last test
 * compares the filter with a plain replacement on random input.
 */
#include "Assets/Scripts/CUtility/Util/CFilterWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Assets/Scripts/CUtility/Util/CFilterWordsDefaults.h"

namespace {

using Assets::Scripts::CUtility::Util::CFilterWords;
using Assets::Scripts::CUtility::Util::CFilterWordsDefaults;

// Counts UTF-8 characters by leaving out the continuation bytes, whose top two bits are 10. "笨蛋"
// has six bytes and counts as 2.
std::size_t characters(std::string_view pText) {
    return static_cast<std::size_t>(std::count_if(
        pText.begin(), pText.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A filter holding only the entries a test adds.
class CFilterWordsOwnListsTest : public ::testing::Test {
protected:
    // A new filter starts with the default lists, so both are emptied before each test.
    void SetUp() override {
        mFilter.clearWordEN();
        mFilter.clearWordTW();
    }
    CFilterWords mFilter;
};

TEST(CFilterWordsDefaultsTest, EnglishListHasTheShippedShape) {
    const auto words = CFilterWordsDefaults::wordsEN();
    EXPECT_EQ(words.size(), 99u);
    // Three of the 99 entries are repeats. The filter drops them, which is why a new one holds 96.
    EXPECT_EQ(std::set<std::string_view>(words.begin(), words.end()).size(), 96u);
    const auto hasCapital = [](std::string_view w) {
        return std::any_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    };
    // The one entry with a capital is "Up yours", looked up below. It cannot match, because texts
    // are lower-cased before the English pass.
    EXPECT_EQ(std::count_if(words.begin(), words.end(), hasCapital), 1);
    EXPECT_GE(
        std::count_if(words.begin(), words.end(), [](std::string_view w) { return w.find(' ') != w.npos; }),
        2);
    EXPECT_GE(
        std::count_if(words.begin(), words.end(), [](std::string_view w) { return w.find('-') != w.npos; }),
        2);
    for (const std::string_view word : {"crab louse", "Up yours", "piss-ant"}) {
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    }
}

TEST(CFilterWordsDefaultsTest, ChineseListHasTheShippedShape) {
    const auto words = CFilterWordsDefaults::wordsTW();
    EXPECT_EQ(words.size(), 197u);
    EXPECT_EQ(std::set<std::string_view>(words.begin(), words.end()).size(), 196u);
    std::map<std::size_t, int> byLength;
    for (const std::string_view word : words) {
        ++byLength[characters(word)];
        // Three bytes a character: CJK only, no Latin letters or mask characters.
        EXPECT_EQ(word.size(), 3 * characters(word)) << word;
    }
    // The counts include the repeated entry: 21 + 116 + 55 + 5 = 197.
    EXPECT_EQ(byLength, (std::map<std::size_t, int>{{1, 21}, {2, 116}, {3, 55}, {4, 5}}));
}

TEST(CFilterWordsTest, NewFilterHoldsEachDefaultEntryOnce) {
    const CFilterWords filter;
    ASSERT_EQ(filter.getArrayListEN().size(), 96);
    ASSERT_EQ(filter.getArrayListTW().size(), 196);
    EXPECT_EQ(filter.getArrayListEN()[0], " fuck");
    EXPECT_EQ(filter.getArrayListTW()[0], "幹你老師");
    for (const std::string& entry : filter.getArrayListEN()) {
        EXPECT_EQ(entry[0], ' ');
    }
}

TEST_F(CFilterWordsOwnListsTest, EnglishEntryMatchesAtWordStartsOfTheLowerCasedText) {
    // Stored as " bad": the space the mask replaces is the one before the word, at the start of the
    // text the padding space.
    mFilter.addWordEN("bad");
    struct Case {
        const char* text;
        const char* masked;
        bool dirty;
    };
    // "badge" is padded to " badge ", and " bad" turns into "*@#", giving "*@#ge ". In "bad
    // bad,bad" the third word follows a comma, not a space, and stays. An empty text comes back as
    // the two padding spaces.
    for (const Case& c : {Case{"this is BAD", " this is*@# ", true}, Case{"badge", "*@#ge ", true},
                          Case{"abad", " abad ", false}, Case{"Hello World", " hello world ", false},
                          Case{"bad bad,bad", "*@#*@#,bad ", true}, Case{"", "  ", false}}) {
        EXPECT_EQ(mFilter.getReplaceFilterWord(c.text), c.masked) << c.text;
        EXPECT_EQ(mFilter.isHasDirtyWord(c.text), c.dirty) << c.text;
    }
}

TEST_F(CFilterWordsOwnListsTest, EntryWithCapitalsNeverMatches) {
    mFilter.addWordEN("Bad");
    // The entry keeps its capital while the text becomes " bad ", so even the identical word is
    // not found.
    EXPECT_FALSE(mFilter.isHasDirtyWord("Bad"));
    EXPECT_EQ(mFilter.getReplaceFilterWord("Bad"), " bad ");
    EXPECT_FALSE(CFilterWords().isHasDirtyWord("Up yours"));
}

TEST_F(CFilterWordsOwnListsTest, ChineseEntriesAreMaskedAnywhereByLength) {
    mFilter.addWordTW("笨蛋");
    EXPECT_EQ(mFilter.getReplaceFilterWord("你是笨蛋嗎笨蛋"), " 你是*@嗎*@ ");
    EXPECT_TRUE(mFilter.isHasDirtyWord("abc笨蛋"));
    // A space between the two characters is enough to prevent a match.
    EXPECT_FALSE(mFilter.isHasDirtyWord("笨 蛋"));
    EXPECT_EQ(CFilterWords::getMaskTW("幹"), "*");
    EXPECT_EQ(CFilterWords::getMaskTW("笨蛋"), "*@");
    EXPECT_EQ(CFilterWords::getMaskTW("王八蛋"), "*@#");
    EXPECT_EQ(CFilterWords::getMaskTW("王八羔子"), "*@#$");
    // The mask stops at four characters, so a five-character entry makes the text shorter.
    EXPECT_EQ(CFilterWords::getMaskTW("一二三四五"), "*@#$");
}

TEST_F(CFilterWordsOwnListsTest, EarlierEntriesWinAndMasksAreOnlyMatchedByEntriesWithMaskCharacters) {
    mFilter.addWordTW("王八");
    mFilter.addWordTW("八蛋");
    // Masking "王八" uses up the "八" that the second entry needs, so "蛋" remains.
    EXPECT_EQ(mFilter.getReplaceFilterWord("王八蛋"), " *@蛋 ");
    // "@嗎" is not in the text until "笨蛋" has been masked.
    mFilter.addWordTW("笨蛋");
    mFilter.addWordTW("@嗎");
    // "笨蛋嗎" first becomes "*@嗎". Then "@嗎", two characters long, is replaced by "*@", which leaves
    // "**@".
    EXPECT_EQ(mFilter.getReplaceFilterWord("笨蛋嗎"), " **@ ");
    // The same for an English entry that begins where a mask ends.
    mFilter.addWordEN("bad");
    mFilter.addWordEN("a*@#");
    // " a bad " becomes " a*@# " through the first entry, and the second then matches " a*@#",
    // including the space in front.
    EXPECT_EQ(mFilter.getReplaceFilterWord("A BAD"), "*@# ");
}

TEST_F(CFilterWordsOwnListsTest, ChineseEntriesAreMaskedBeforeTheEnglishPass) {
    mFilter.addWordTW("笨蛋");
    mFilter.addWordEN("*@");
    // The Chinese mask lands at a word start and is masked again by the English entry.
    EXPECT_EQ(mFilter.getReplaceFilterWord("Hi 笨蛋"), " hi*@# ");
}

TEST_F(CFilterWordsOwnListsTest, EntriesAreAddedOnceAndEmptyEntriesNotAtAll) {
    mFilter.addWordEN("bad");
    mFilter.addWordEN("bad");
    mFilter.addWordEN("");
    // An absent entry is ignored like an empty one. A stored empty English entry would be a single
    // space and match the padding of any text.
    mFilter.addWordEN(std::nullopt);
    mFilter.addWordTW("笨蛋");
    mFilter.addWordTW("笨蛋");
    mFilter.addWordTW("");
    mFilter.addWordTW(std::nullopt);
    EXPECT_EQ(mFilter.getArrayListEN().size(), 1);
    EXPECT_EQ(mFilter.getArrayListTW().size(), 1);
    EXPECT_FALSE(mFilter.isHasDirtyWord("good text"));
    EXPECT_EQ(mFilter.getReplaceFilterWord("good text"), " good text ");
}

TEST_F(CFilterWordsOwnListsTest, AbsentTextIsCleanAndComesBackAbsent) {
    mFilter.addWordEN("bad");
    EXPECT_FALSE(mFilter.isHasDirtyWord(std::nullopt));
    EXPECT_EQ(mFilter.getReplaceFilterWord(std::nullopt), std::nullopt);
}

TEST_F(CFilterWordsOwnListsTest, LowerCasesLettersBeyondAscii) {
    // The sign × lies among the accented capitals in Unicode but has no lower case, so it must
    // stay as it is.
    EXPECT_EQ(mFilter.getReplaceFilterWord("ÀÉÞ×ĀŁŸ ΑΩΆ ЖЯЁ ＡＺ 幹"), " àéþ×āłÿ αωά жяё ａｚ 幹 ");
    // Bytes that are not UTF-8 pass through.
    EXPECT_EQ(mFilter.getReplaceFilterWord("A\xff\xc3Z"), " a\xff\xc3z ");
}

TEST(CFilterWordsTest, DefaultListsMaskTypicalTexts) {
    CFilterWords filter;
    EXPECT_TRUE(filter.isHasDirtyWord("You IDIOT"));
    EXPECT_TRUE(filter.isHasDirtyWord("crab louse"));
    EXPECT_TRUE(filter.isHasDirtyWord("what a piss-ant"));
    EXPECT_TRUE(filter.isHasDirtyWord("你這個王八蛋"));
    EXPECT_FALSE(filter.isHasDirtyWord("Nice drive, well played"));
    EXPECT_FALSE(filter.isHasDirtyWord("你好，朋友"));
    // The four Chinese characters give "*@#$" and leave the padding space in front. The English
    // mask replaces the space before "moron", so the two masks touch.
    EXPECT_EQ(filter.getReplaceFilterWord("幹你老師 Moron"), " *@#$*@# ");
}

TEST(CFilterWordsTest, ClearingOneListLeavesTheOther) {
    CFilterWords filter;
    filter.clearWordEN();
    EXPECT_FALSE(filter.isHasDirtyWord("fuck"));
    EXPECT_TRUE(filter.isHasDirtyWord("幹"));
    filter.clearWordTW();
    EXPECT_FALSE(filter.isHasDirtyWord("幹"));
    EXPECT_EQ(filter.getReplaceFilterWord("幹 FUCK"), " 幹 fuck ");
}

TEST(CFilterWordsTest, DisposeForgetsTheSharedFilter) {
    const auto shared = CFilterWords::getInstance();
    EXPECT_EQ(CFilterWords::getInstance(), shared);
    // Emptying the list first makes the later count of 96 proof that getInstance built a new
    // filter instead of handing this one out again.
    shared->clearWordEN();
    shared->dispose();
    EXPECT_TRUE(shared->getArrayListEN().empty());
    EXPECT_TRUE(shared->getArrayListTW().empty());
    // The disposed filter finds nothing and hands texts back as they came.
    EXPECT_FALSE(shared->isHasDirtyWord("幹"));
    EXPECT_EQ(shared->getReplaceFilterWord("幹 X"), "幹 X");
    // Adding to a disposed filter has no effect, so it stays empty for those still holding it.
    shared->addWordEN("bad");
    EXPECT_TRUE(shared->getArrayListEN().empty());

    const auto fresh = CFilterWords::getInstance();
    EXPECT_NE(fresh, shared);
    EXPECT_EQ(fresh->getArrayListEN().size(), 96);
    EXPECT_EQ(fresh->getArrayListTW().size(), 196);
    // Drops the shared filter again, so later tests do not receive this one.
    fresh->dispose();
}

TEST(CFilterWordsTest, DisposeThroughTheLastReferenceIsSafe) {
    // The test keeps no reference of its own while dispose drops the shared one. The next
    // getInstance must give a full filter again.
    CFilterWords::getInstance()->dispose();
    EXPECT_EQ(CFilterWords::getInstance()->getArrayListTW().size(), 196);
    CFilterWords::getInstance()->dispose();
}

TEST(CFilterWordsTest, LongTextsAreMaskedInFull) {
    CFilterWords filter;
    std::string text;
    std::string expected = " ";
    for (int i = 0; i < 20000; ++i) {
        // In each round "笨蛋" becomes "*@" and " fuck" becomes "*@#", while the last space stays to
        // separate the rounds.
        text += "笨蛋 FUCK ";
        expected += "*@*@# ";
    }
    expected += " ";
    EXPECT_TRUE(filter.isHasDirtyWord(text));
    EXPECT_EQ(filter.getReplaceFilterWord(text), expected);
}

// The masking as written: every entry in list order, each occurrence replaced.
std::string referenceMask(std::string pText, const std::vector<std::string>& pTW,
                          const std::vector<std::string>& pEN) {
    // The search goes on behind the replaced word in the old text, so an entry never matches
    // inside its own new mask. The word must not be empty, or the loop would not advance.
    const auto replaceAll = [](std::string& text, const std::string& word, std::string_view mask) {
        std::string out;
        std::size_t from = 0;
        for (std::size_t pos = text.find(word); pos != std::string::npos; pos = text.find(word, from)) {
            out += text.substr(from, pos - from);
            out += mask;
            from = pos + word.size();
        }
        out += text.substr(from);
        text = out;
    };
    // The Chinese entries see the text before lower-casing and padding, so they can match capitals
    // but not the added spaces.
    for (const std::string& word : pTW) {
        replaceAll(pText, word, CFilterWords::getMaskTW(word));
    }
    std::string lower = " ";
    for (const char c : pText) {
        // Shifting A to Z by 32 is enough here, because the random texts are pure ASCII.
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    }
    lower += " ";
    for (const std::string& word : pEN) {
        replaceAll(lower, " " + word, CFilterWords::MaskEN);
    }
    return lower;
}

TEST(CFilterWordsTest, MaskingAgreesWithEntryByEntryReplacement) {
    // The fixed seed makes the same entries and texts on each run, so a failing round can be
    // repeated.
    std::mt19937 random(12345);
    // Spaces, a capital and the mask characters are included so that entries often match across
    // masks, padding and changed case.
    const std::string alphabet = "ab A*@#$";
    const auto word = [&](std::size_t maxLength) {
        std::string w(1 + random() % maxLength, 'a');
        for (char& c : w) {
            c = alphabet[random() % alphabet.size()];
        }
        return w;
    };
    for (int round = 0; round < 300; ++round) {
        CFilterWords filter;
        filter.clearWordEN();
        filter.clearWordTW();
        std::vector<std::string> tw;
        std::vector<std::string> en;
        for (int i = 0; i < 4; ++i) {
            std::string t = word(3);
            // The filter ignores repeated entries, so the reference lists must leave them out too.
            // Otherwise a second pass of the same entry could mask text that the filter leaves
            // alone.
            if (std::find(tw.begin(), tw.end(), t) == tw.end()) {
                tw.push_back(t);
                filter.addWordTW(t);
            }
            std::string e = word(3);
            if (std::find(en.begin(), en.end(), e) == en.end()) {
                en.push_back(e);
                filter.addWordEN(e);
            }
        }
        const std::string text = word(24);
        ASSERT_EQ(filter.getReplaceFilterWord(text), referenceMask(text, tw, en)) << "text [" << text << "]";
    }
}

}  // namespace
