/*
 * Checks that the running program reports a build id of at least 16 lower-case hex digits.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/BuildId.h"

TEST(BuildId, NamesThisProgramsBuild) {
    const std::string id = engine::programBuildId();
    EXPECT_GE(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
}
