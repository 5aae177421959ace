/*
 * Checks two helpers: one erases dictionary entries by value, the other appends a readable dump of
 * a list or map to the caller's string. The dump is a Count line followed by one line per entry,
 * each ended by CRLF, and a null container leaves the string as it was.
 */
#include "Assets/Scripts/CUtility/Collections/CDictionaryUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Assets::Scripts::CUtility::Collections::CDictionary;
using Assets::Scripts::CUtility::Collections::CDictionaryUtil;
using Assets::Scripts::CUtility::Collections::CList;

TEST(CDictionaryUtil, RemoveByValueRemovesEveryMatchingEntry) {
    CDictionary<std::string, int> dict{{"a", 1}, {"b", 2}, {"c", 1}};
    // Keys "a" and "c" both hold 1, so the removal cannot stop at the first match.
    CDictionaryUtil::removeByValue(dict, 1);
    EXPECT_EQ(dict, (CDictionary<std::string, int>{{"b", 2}}));
    CDictionaryUtil::removeByValue(dict, 7);
    EXPECT_EQ(dict.size(), 1u);
}

TEST(CDictionaryUtil, DebugInfoOfAList) {
    const CList<std::string> list{"a", "b"};
    std::string sb = "> ";
    CDictionaryUtil::addDebugInfo(&list, sb);
    EXPECT_EQ(sb, "> Count:2\r\na\r\nb\r\n");

    const CList<int> empty;
    sb.clear();
    CDictionaryUtil::addDebugInfo(&empty, sb);
    EXPECT_EQ(sb, "Count:0\r\n");

    sb = "kept";
    CDictionaryUtil::addDebugInfo(static_cast<const CList<int>*>(nullptr), sb);
    EXPECT_EQ(sb, "kept");
}

TEST(CDictionaryUtil, DebugInfoOfAMap) {
    const CDictionary<std::string, double> dict{{"x", 1.5}, {"y", -2}};
    std::string sb;
    CDictionaryUtil::addDebugInfo(&dict, sb);
    EXPECT_EQ(sb, "Count:2\r\nx:1.5\r\ny:-2\r\n");

    const CDictionary<int, std::shared_ptr<bool>> objects{{1, std::make_shared<bool>(true)}, {2, nullptr}};
    sb.clear();
    CDictionaryUtil::addDebugInfo(&objects, sb);
    // A shared_ptr value is printed through the object it points to, and a null one leaves nothing
    // after the colon.
    EXPECT_EQ(sb, "Count:2\r\n1:True\r\n2:\r\n");

    sb = "kept";
    CDictionaryUtil::addDebugInfo(static_cast<const CDictionary<int, int>*>(nullptr), sb);
    EXPECT_EQ(sb, "kept");
}
