/*
 * Checks that an argument is found only if it equals a whole entry of the list, letter case
 * included, and that a missing list or argument gives false.
 */
#include "Assets/Scripts/CUtility/Util/CArgUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Assets::Scripts::CUtility::Util::CArgUtil;

TEST(CArgUtilTest, MatchesWholeArgumentsCaseSensitively) {
    const std::vector<std::string> args = {"game", "-debug", "--seed=3", ""};
    EXPECT_TRUE(CArgUtil::checkIsHasArg(&args, "-debug"));
    EXPECT_TRUE(CArgUtil::checkIsHasArg(&args, "game"));
    // Found because the list holds an empty entry. The absent argument below is not treated as
    // empty text.
    EXPECT_TRUE(CArgUtil::checkIsHasArg(&args, ""));
    EXPECT_FALSE(CArgUtil::checkIsHasArg(&args, "-Debug"));
    EXPECT_FALSE(CArgUtil::checkIsHasArg(&args, "-debu"));
    EXPECT_FALSE(CArgUtil::checkIsHasArg(&args, "--seed"));
    EXPECT_FALSE(CArgUtil::checkIsHasArg(&args, std::nullopt));
    const std::vector<std::string> none;
    EXPECT_FALSE(CArgUtil::checkIsHasArg(&none, "-debug"));
    EXPECT_FALSE(CArgUtil::checkIsHasArg(nullptr, "-debug"));
}

}  // namespace
