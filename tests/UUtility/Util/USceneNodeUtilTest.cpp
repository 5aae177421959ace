/*
 * Checks how an index is read from a node name: the text between the first opening and the last
 * closing bracket counts, a name without such a pair gives -1, and text that is no number gives 0
 * and a line on stderr.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/UUtility/Util/USceneNodeUtil.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Util::USceneNodeUtil;

TEST(USceneNodeUtilTest, IndexBetweenTheFirstOpeningAndTheLastClosingBracket) {
    struct Case {
        std::optional<std::string_view> name;
        int expected;
    };
    // In "Point(Clone) (4)" the text between the brackets is "Clone) (4", which is no number,
    // hence 0; "a)b(" closes before it opens, hence -1.
    const std::vector<Case> cases = {
        {"Coin (12)", 12},  {"Item (3)", 3}, {"(7)", 7},        {"Point(Clone) (4)", 0},
        {std::nullopt, -1}, {"", -1},        {"Item", -1},      {"Item (3", -1},
        {"Item 3)", -1},    {"a)b(", -1},    {"Item (-2)", -2},
    };
    for (const Case& c : cases) {
        // Keeps the error line of the row that gives 0 out of the test output.
        testing::internal::CaptureStderr();
        const int index = USceneNodeUtil::getIndexParseName(c.name);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(index, c.expected) << (c.name ? std::string(*c.name) : "(none)");
    }
}

TEST(USceneNodeUtilTest, TextThatIsNoNumberGivesZeroAndAnErrorLine) {
    for (const char* name : {"Item (x)", "Point(Clone) (4)"}) {
        testing::internal::CaptureStderr();
        const int index = USceneNodeUtil::getIndexParseName(name);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(index, 0) << name;
        EXPECT_NE(errors.find("CConvert.toInt"), std::string::npos) << name << ": " << errors;
    }
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
