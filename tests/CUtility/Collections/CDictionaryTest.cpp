/*
 * Checks how the dictionary treats present and absent keys: put overwrites, get falls back to the
 * value type's default, and Add refuses a key that is already stored. The refusal is reported on
 * stderr and becomes a std::logic_error while the CDebugMode switch is on.
 */
#include "Assets/Scripts/CUtility/Collections/CDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Assets/Scripts/CUtility/Log/CDebugMode.h"

using Assets::Scripts::CUtility::Collections::CDictionary;
using Assets::Scripts::CUtility::Log::CDebugMode;

TEST(CDictionary, PutReplacesAndGetForgivesAbsentKeys) {
    CDictionary<std::string, int> dict;
    dict.put("a", 1);
    dict.put("a", 2);
    EXPECT_EQ(dict.get("a"), 2);
    EXPECT_EQ(dict.get("b"), 0);
    // Looking up "b" must not insert it, so the size is still 1.
    EXPECT_EQ(dict.size(), 1u);

    CDictionary<std::string, std::shared_ptr<int>> objects;
    EXPECT_EQ(objects.get("none"), nullptr);
    EXPECT_TRUE(objects.empty());
}

TEST(CDictionary, AddOfAPresentKeyIsADevelopmentError) {
    CDictionary<std::string, int> dict;
    EXPECT_TRUE(dict.Add("a", 1));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(dict.Add("a", 2));
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(dict.get("a"), 1);

    CDebugMode::setIsThrowDevelopNewError(true);
    testing::internal::CaptureStderr();
    EXPECT_THROW(dict.Add("a", 3), std::logic_error);
    testing::internal::GetCapturedStderr();
    // The switch is static state that outlives this test, so it is put back before other tests
    // run.
    CDebugMode::setIsThrowDevelopNewError(false);
    EXPECT_EQ(dict.get("a"), 1);
}
