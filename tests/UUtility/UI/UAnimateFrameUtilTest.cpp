/*
 * Runs a table of times, frame durations and frame counts through loopFrameIndex, checking the
 * wrapped index and the -1 returned when no frame can be chosen.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Assets/Scripts/UUtility/UI/UAnimateFrameUtil.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using UI::UAnimateFrameUtil;

TEST(UAnimateFrameUtilTest, LoopFrameIndexWrapsAndRefusesWhatHasNoFrame) {
    struct Case {
        float seconds;
        float duration;
        int count;
        int expected;
    };
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The times around 0.75 s straddle the wrap: 0.74 / 0.25 is 2.96, which gives frame 2, while
    // 0.76 / 0.25 is 3.04, whose frame 3 wraps to 0.
    const Case cases[] = {
        {0.0f, 0.5f, 3, 0},
        {0.74f, 0.25f, 3, 2},
        {0.76f, 0.25f, 3, 0},
        {1e9f, 1e-6f, 4, 0},  // 1e15 frames: no int overflow
        {1.0f, 0.5f, 0, -1},  // no sprites
        {1.0f, 0.0f, 3, -1},
        {1.0f, -0.5f, 3, -1},
        {-1.0f, 0.5f, 3, -1},
        {kInf, 0.5f, 3, -1},
        {std::numeric_limits<float>::quiet_NaN(), 0.5f, 3, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UAnimateFrameUtil::loopFrameIndex(c.seconds, c.duration, c.count), c.expected)
            << c.seconds << " / " << c.duration << " % " << c.count;
    }
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
