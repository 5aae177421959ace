/*
 * Checks that CList tolerates bad indexes: get prints a warning to stdout and returns the element
 * type's default instead of throwing. containsKey treats an index as a key, so it holds from 0 up
 * to the size minus one.
 */
#include "Assets/Scripts/CUtility/Collections/CList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Assets::Scripts::CUtility::Collections::CList;

TEST(CList, ReadsOutsideTheListWarnAndGiveTheDefault) {
    CList<int> numbers{4, 5, 6};
    testing::internal::CaptureStdout();
    EXPECT_EQ(numbers.get(-1), 0);
    EXPECT_EQ(numbers.get(3), 0);
    // Each bad read gives its own line, in call order, with the index as it was passed.
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "[Warnning] IndexOutOfBounds CList.get pIndex:-1\n[Warnning] IndexOutOfBounds CList.get pIndex:3\n");
    // The reads outside the range must not have grown or changed the list.
    EXPECT_EQ(numbers, (CList<int>{4, 5, 6}));
    EXPECT_EQ(numbers.get(2), 6);

    CList<std::shared_ptr<std::string>> objects;
    objects.add(std::make_shared<std::string>("a"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(objects.get(1), nullptr);
    testing::internal::GetCapturedStdout();
}

TEST(CList, IndexAndValueChecksAndCounts) {
    CList<std::string> list;
    EXPECT_FALSE(list.containsKey(0));
    list.add("a");
    list.add(std::string("b"));
    EXPECT_TRUE(list.containsKey(0));
    EXPECT_TRUE(list.containsKey(1));
    EXPECT_FALSE(list.containsKey(2));
    EXPECT_FALSE(list.containsKey(-1));
    EXPECT_TRUE(list.containsValue("b"));
    EXPECT_FALSE(list.containsValue("c"));
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.getCount(), 2);
}
