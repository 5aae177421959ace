/*
 * Pins down the arithmetic of the float colour and its conversion to and from the byte colour, HSV
 * and text. Float channels may leave the range 0 to 1; the byte colour clamps them.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "engine/math/Color32.h"

using engine::Color;
using engine::Color32;

TEST(Color, ConstantsAndOperators) {
    EXPECT_EQ(Color::white(), Color(1, 1, 1, 1));
    EXPECT_EQ(Color::clear(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color::grey(), Color::gray());
    // Sums are not clamped, and alpha is added like the rest: 1 + 1 = 2.
    EXPECT_EQ(Color::red() + Color::blue(), Color(1, 0, 1, 2));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(0.5f, 1, 1, 1) * Color(0.5f, 0.5f, 0, 1), Color(0.25f, 0.5f, 0, 1));
    EXPECT_EQ(Color::white().withAlpha(0.25f), Color(1, 1, 1, 0.25f));
    EXPECT_NE(Color::white(), Color(1, 1, 1, 0.999f));
}

TEST(Color, LerpClampsAndBlendsEveryChannel) {
    const Color from(1, 0.5f, 0.25f, 1);
    const Color to = from.withAlpha(0);
    EXPECT_EQ(Color::lerp(from, to, 0.25f), Color(1, 0.5f, 0.25f, 0.75f));
    EXPECT_EQ(Color::lerp(from, to, 3.0f), to);
    // Both ends have alpha 1, so alpha stays 1 while the others run on to 2.
    EXPECT_EQ(Color::lerpUnclamped(Color::black(), Color::white(), 2.0f), Color(2, 2, 2, 1));
}

TEST(Color, Color32ConvertsBothWays) {
    EXPECT_EQ(Color32(Color::white()), Color32(255, 255, 255, 255));
    // Rounds to nearest after clamping: 0.5 * 255 = 127.5 gives 128, and 0.2 * 255 gives 51.
    EXPECT_EQ(Color32(Color(0.5f, 2.0f, -1.0f, 0.2f)), Color32(128, 255, 0, 51));
    // Casting NaN to an integer is undefined in C++, so it has to be caught before the cast.
    EXPECT_EQ(Color32(Color(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1)).r, 0);
    const Color back = Color32(51, 102, 153, 204);
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 0.8f));
    // Blending bytes cuts the fraction off instead: 127.5 becomes 127.
    EXPECT_EQ(Color32::lerp(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 0.5f),
              Color32(100, 50, 25, 127));
    EXPECT_EQ(Color32(1, 2, 3, 4).toString(), "RGBA(1, 2, 3, 4)");
}

TEST(Color, HsvRoundTrip) {
    // Grey has no hue, but must still come back as the same grey.
    for (const Color c : {Color::red(), Color(0.2f, 0.7f, 0.4f), Color(0.9f, 0.1f, 0.8f), Color::gray()}) {
        float h = 0;
        float s = 0;
        float v = 0;
        Color::rgbToHsv(c, h, s, v);
        const Color back = Color::hsvToRgb(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
}

TEST(Color, TextHasThreeDecimals) {
    EXPECT_EQ(Color::white().toString(), "RGBA(1.000, 1.000, 1.000, 1.000)");
    std::ostringstream os;
    os << Color(0.25f, 0.5f, 0, 0.1234f);
    EXPECT_EQ(os.str(), "RGBA(0.250, 0.500, 0.000, 0.123)");
}
