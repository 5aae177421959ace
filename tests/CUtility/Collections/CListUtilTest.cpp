/*
 * Checks the list helpers: a test that a list covers an integer range, a removal that works on a
 * copy, and conversions between lists, vectors and strings. A conversion gives no result, rather
 * than an empty container, when its input is absent or empty.
 */
#include "Assets/Scripts/CUtility/Collections/CListUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using Assets::Scripts::CUtility::Collections::CList;
using Assets::Scripts::CUtility::Collections::CListUtil;

// The list must hold each integer from mFrom to mTo exactly once, in any order: {3, 1, 2} passes
// for 1..3, while {1, 1, 3} has the right length but lacks 2. An empty list matches 1..0, whose
// length is 0 - 1 + 1 = 0, but not 3..1, whose length would be -1.
TEST(CListUtil, CheckIsSeq) {
    // INT_MIN..INT_MAX has 2^32 members, a length that does not fit in a 32-bit int.
    const struct {
        CList<int> mList;
        int mFrom;
        int mTo;
        bool mExpected;
    } cases[] = {
        {{3, 1, 2}, 1, 3, true},
        {{1, 1, 3}, 1, 3, false},
        {{1, 2, 4}, 1, 3, false},
        {{}, 1, 0, true},
        {{1, 2}, 1, 3, false},
        {{1, 2, 3, 3}, 1, 3, false},
        {{0, -1}, -1, 0, true},
        {{}, 3, 1, false},
        {{INT_MAX, INT_MIN}, INT_MIN, INT_MAX, false},
        {{INT_MAX}, INT_MAX, INT_MAX, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CListUtil::checkIsSeq(&c.mList, c.mFrom, c.mTo), c.mExpected)
            << testing::PrintToString(static_cast<const std::vector<int>&>(c.mList)) << " " << c.mFrom << ".."
            << c.mTo;
    }
    EXPECT_FALSE(CListUtil::checkIsSeq(nullptr, 1, 0));
}

TEST(CListUtil, RemoveListTakesTheFirstEqualItemForEachAndKeepsTheOrigin) {
    const CList<std::string> origin{"a", "b", "a"};
    EXPECT_EQ(CListUtil::removeList(origin, CList<std::string>{"a"}), (CList<std::string>{"b", "a"}));
    // Each item to remove takes out at most one equal element: two "a" use up both, and the third
    // "a" and the "c" find nothing.
    EXPECT_EQ(CListUtil::removeList(origin, CList<std::string>{"a", "a", "a", "c"}),
              (CList<std::string>{"b"}));
    EXPECT_EQ(origin, (CList<std::string>{"a", "b", "a"}));
}

TEST(CListUtil, ConversionsGiveNoResultForAbsentOrEmpty) {
    const CList<std::string> list{"x", "y"};
    const CList<std::string> emptyList;
    EXPECT_EQ(CListUtil::toArr(&list), (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(CListUtil::toArr(&emptyList));
    EXPECT_FALSE(CListUtil::toArr(nullptr));

    const std::vector<std::string> array{"p", "q"};
    const std::vector<std::string> emptyArray;
    EXPECT_EQ(CListUtil::arrayToCList(&array), (CList<std::string>{"p", "q"}));
    EXPECT_FALSE(CListUtil::arrayToCList(&emptyArray));
    EXPECT_FALSE(CListUtil::arrayToCList(nullptr));

    EXPECT_EQ(CListUtil::stringToCList("one"), (CList<std::string>{"one"}));
    EXPECT_FALSE(CListUtil::stringToCList(""));
    EXPECT_FALSE(CListUtil::stringToCList(std::nullopt));
}
