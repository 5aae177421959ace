#include "engine/tween/EaseCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Ease;
using engine::EaseCurve;

namespace {

const std::vector<Ease>& everyEase() {
    static const std::vector<Ease> all = {
        Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
        Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
        Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
        Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
        Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
        Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
        Ease::InOutBounce, Ease::Flash,      Ease::InFlash,      Ease::OutFlash,  Ease::InOutFlash,
    };
    return all;
}

bool isFlash(Ease e) {
    return e == Ease::Flash || e == Ease::InFlash || e == Ease::OutFlash || e == Ease::InOutFlash;
}

}  // namespace

TEST(EaseCurve, EveryCurveMeetsItsEndpointsExactly) {
    for (const Ease e : everyEase()) {
        const int id = static_cast<int>(e);
        EXPECT_EQ(EaseCurve::evaluate(e, 0.0f), 0.0f) << id;
        EXPECT_EQ(EaseCurve::evaluate(e, -0.5f), 0.0f) << id;
        EXPECT_EQ(EaseCurve::evaluate(e, std::nanf("")), 0.0f) << id;
        if (isFlash(e)) {
            // Whole flash counts: odd ends on the end value, even back on the start.
            EXPECT_EQ(EaseCurve::evaluate(e, 1.0f, 3.0f), 1.0f) << id;
            EXPECT_EQ(EaseCurve::evaluate(e, 1.0f, 1.0f), 1.0f) << id;
            EXPECT_EQ(EaseCurve::evaluate(e, 1.0f, 4.0f), 0.0f) << id;
            EXPECT_EQ(EaseCurve::evaluate(e, 0.0f, 4.0f), 0.0f) << id;
        } else {
            EXPECT_EQ(EaseCurve::evaluate(e, 1.0f), 1.0f) << id;
            EXPECT_EQ(EaseCurve::evaluate(e, 7.0f), 1.0f) << id;
            // Just inside the ends the curves are already close to them (no 1/1024 jumps).
            EXPECT_NEAR(EaseCurve::evaluate(e, 1e-7f), 0.0f, 1e-3f) << id;
            EXPECT_NEAR(EaseCurve::evaluate(e, 1.0f - 1e-7f), 1.0f, 1e-3f) << id;
        }
    }
}

TEST(EaseCurve, CurvesHaveNoJumps) {
    for (const Ease e : everyEase()) {
        float previous = EaseCurve::evaluate(e, 0.0f);
        for (int i = 1; i <= 2000; ++i) {
            const float v = EaseCurve::evaluate(e, static_cast<float>(i) / 2000.0f);
            // The steepest curves (elastic, and circ with its vertical tangents at the ends) move
            // less than 4% per step of 1/2000.
            ASSERT_LT(std::fabs(v - previous), 0.04f) << static_cast<int>(e) << " at " << i;
            previous = v;
        }
    }
}

TEST(EaseCurve, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutQuint, 0.5f, 0.5f},     {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutExpo, 0.5f, 0.5f},      {Ease::InExpo, 0.5f, 31.0f / 1023.0f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InOutCirc, 0.5f, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseCurve::evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    }
}

TEST(EaseCurve, BackAndElasticOvershoot) {
    float maxOutBack = 0.0f;
    float minInBack = 0.0f;
    float maxOutElastic = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        maxOutBack = std::max(maxOutBack, EaseCurve::evaluate(Ease::OutBack, t));
        minInBack = std::min(minInBack, EaseCurve::evaluate(Ease::InBack, t));
        maxOutElastic = std::max(maxOutElastic, EaseCurve::evaluate(Ease::OutElastic, t));
    }
    // The classic 1.70158 overshoot is 10%.
    EXPECT_NEAR(maxOutBack, 1.1f, 2e-3f);
    EXPECT_NEAR(minInBack, -0.1f, 2e-3f);
    EXPECT_GT(maxOutElastic, 1.3f);
    // More overshoot, more swing.
    EXPECT_GT(EaseCurve::evaluate(Ease::OutBack, 0.6f, 4.0f), EaseCurve::evaluate(Ease::OutBack, 0.6f));
}

TEST(EaseCurve, FlashGoesBackAndForth) {
    // Two flashes: up to the end by the middle, back to the start at the end.
    EXPECT_FLOAT_EQ(EaseCurve::evaluate(Ease::Flash, 0.25f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(EaseCurve::evaluate(Ease::Flash, 0.5f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(EaseCurve::evaluate(Ease::Flash, 0.75f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(EaseCurve::evaluate(Ease::InFlash, 0.25f, 2.0f), 0.25f);
    EXPECT_FLOAT_EQ(EaseCurve::evaluate(Ease::OutFlash, 0.25f, 2.0f), 0.75f);
    EXPECT_FLOAT_EQ(EaseCurve::evaluate(Ease::InOutFlash, 0.5f, 2.0f), 1.0f);
    // The default count is the shared overshoot, 1.70158 flashes: the first reaches the end at
    // 1/1.70158 of the time, the second turns back and stops 29.8% of the way up (17.8% eased).
    EXPECT_FLOAT_EQ(EaseCurve::evaluate(Ease::InOutFlash, 1.0f / 1.70158f), 1.0f);
    EXPECT_NEAR(EaseCurve::evaluate(Ease::Flash, 1.0f), 2.0f - 1.70158f, 1e-5f);
    EXPECT_NEAR(EaseCurve::evaluate(Ease::InOutFlash, 1.0f), 2.0f * (2.0f - 1.70158f) * (2.0f - 1.70158f),
                1e-5f);
    // A positive period makes the later falls shallower; a negative one the earlier ones.
    const float deepFall = EaseCurve::evaluate(Ease::Flash, 1.0f, 4.0f, 0.0f);
    const float shallowLate = EaseCurve::evaluate(Ease::Flash, 1.0f, 4.0f, 0.5f);
    const float earlyFallUnweighted = EaseCurve::evaluate(Ease::Flash, 0.5f, 4.0f, 0.0f);
    const float earlyFallNegative = EaseCurve::evaluate(Ease::Flash, 0.5f, 4.0f, -0.5f);
    EXPECT_EQ(deepFall, 0.0f);
    EXPECT_FLOAT_EQ(shallowLate, 0.5f);
    EXPECT_EQ(earlyFallUnweighted, 0.0f);
    EXPECT_FLOAT_EQ(earlyFallNegative, 0.25f);
}
