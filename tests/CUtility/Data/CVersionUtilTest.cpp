/*
 * Checks the text form of an int version, which is split by character position: 1234 gives
 * v1.2.34, where CVersionData(1234) reads 12.3.4.
 */
#include "Assets/Scripts/CUtility/Data/CVersionUtil.h"

#include <gtest/gtest.h>

using Assets::Scripts::CUtility::Data::CVersionUtil;

namespace {

TEST(CVersionUtil, ToVersionNameWithV) {
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {123, "v1.2.3"}, {1234, "v1.2.34"}, {12, "v1.2."}, {5, "v5"}, {0, "v0"}, {-5, "v-.5."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CVersionUtil::toVersionNameWithV(c.number), c.text) << c.number;
    }
}

}  // namespace
