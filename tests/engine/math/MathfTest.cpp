/*
 * Fixes the edge behaviour of the scalar helpers: clamping, rounding of halves, tolerance,
 * wrapping and angles across the 0/360 seam.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

using engine::Mathf;

TEST(Mathf, ClampsAndLerps) {
    EXPECT_EQ(Mathf::clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::clamp(7, 1, 4), 4);
    EXPECT_EQ(Mathf::clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::lerp(2.0f, 4.0f, 2.0f), 4.0f);
    // Clamped, a factor of 2 stops at the end value 4; unclamped it goes on to 2 + 2 * 2 = 6.
    EXPECT_EQ(Mathf::lerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::inverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::inverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::inverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
}

TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive too.
    EXPECT_EQ(Mathf::sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(-2.0f), -1.0f);
}

TEST(Mathf, RoundsHalfToEven) {
    struct Case {
        float in;
        int out;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; other values go to the
    // nearest.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{2.4f, 2}, Case{2.6f, 3},
                         Case{0.5f, 0}, Case{-0.5f, 0}, Case{1.5f, 2}}) {
        EXPECT_EQ(Mathf::roundToInt(c.in), c.out) << c.in;
    }
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.00001f));
    // A gap of 0.5 passes at a million, though 0.00001 fails at 1. Around zero a small fixed floor
    // takes over, between 7 and 8 epsilons.
    EXPECT_TRUE(Mathf::approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::approximately(0.0f, Mathf::epsilon * 7.0f));
    EXPECT_FALSE(Mathf::approximately(0.0f, Mathf::epsilon * 8.0f));
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::repeat(7.0f, 3.0f), 1.0f);
    // Negative input wraps up into the range: -1 + 3 = 2.
    EXPECT_FLOAT_EQ(Mathf::repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::pingPong(1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::pingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::pingPong(4.0f, 2.0f), 0.0f);
}

TEST(Mathf, AnglesTakeTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(350.0f, 10.0f), 20.0f);
    // An exact half turn comes out positive, and 540 is the same after a full turn is taken off.
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(0.0f, 540.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::moveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::moveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
    // The short way from 350 to 10 is +20, so half of it gives 360. The result is not wrapped back
    // to 0.
    EXPECT_FLOAT_EQ(Mathf::lerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
    EXPECT_EQ(Mathf::moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::moveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::moveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = 0.0f;
    for (int i = 0; i < 600; ++i) {
        // The velocity is read and written by each call, so the caller has to keep it between
        // frames. 600 frames of 1/60 make 10 seconds, long enough to settle.
        value = Mathf::smoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // maxSpeed caps the speed.
    value = 0.0f;
    velocity = 0.0f;
    // At a top speed of 2 over half a second the value can move by 1 at most.
    value = Mathf::smoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 0.5f);
    EXPECT_LE(value, 1.0f + 1e-4f);
}
