/*
 * Checks the vector types and Rect against small results worked out by hand: arithmetic, products,
 * interpolation, angles, conversions, text output and containment. The tests share no fixture or
 * state, so each can run alone. EXPECT_EQ on two Vector3 values goes through their approximate
 * operator==, while EXPECT_EQ on a plain float is exact, and this decides how strict a check is.
 * The expected signs also fix the axes used elsewhere: right is +x, up is +y and forward is +z.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(Vector3, ArithmeticAndProducts) {
    const Vector3 a(1, 2, 3);
    const Vector3 b(4, -5, 6);
    EXPECT_EQ(a + b, Vector3(5, -3, 9));
    EXPECT_EQ(a - b, Vector3(-3, 7, -3));
    EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(2.0f * a, Vector3(2, 4, 6));
    EXPECT_EQ(a / 2.0f, Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    EXPECT_FLOAT_EQ(Vector3::dot(a, b), 12.0f);
    // Fixes the handedness: x cross y gives +z. Swapping the operands would flip the sign and
    // every signed angle built on it.
    EXPECT_EQ(Vector3::cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::cross(a, b), Vector3(27, 6, -13));
    EXPECT_EQ(Vector3::scale(a, b), Vector3(4, -10, 18));
    EXPECT_EQ(Vector3::min(a, b), Vector3(1, -5, 3));
    EXPECT_EQ(Vector3::max(a, b), Vector3(4, 2, 6));
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).sqrMagnitude(), 25.0f);
    EXPECT_FLOAT_EQ(Vector3::distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
    Vector3 c = a;
    // The compound operators run in sequence on one value: a + b - a leaves b, then times 2 and
    // divided by 4 leaves half of b.
    c += b;
    c -= a;
    c *= 2.0f;
    c /= 4.0f;
    EXPECT_EQ(c, b * 0.5f);
}

TEST(Vector3, NormalizedKeepsZeroAndTinyAtZero) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // A length of 1e-6 is too short to normalize and gives exactly zero, while 1e-4 below still
    // gives a unit vector, so the cut-off lies between the two.
    const Vector3 tiny = Vector3(1e-6f, 0, 0).normalized();
    EXPECT_EQ(tiny.x, 0.0f);
    EXPECT_FLOAT_EQ(Vector3(0, 0, 5).normalized().z, 1.0f);
    EXPECT_FLOAT_EQ(Vector3(1e-4f, 0, 0).normalized().x, 1.0f);
}

TEST(Vector3, EqualityIsApproximate) {
    // The squared distance must be below 1e-10: 1e-5 apart is (just) unequal, 9e-6 equal.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000009f));
    // 1.1e-5 squared is 1.21e-10, just over the limit; 9e-6 squared is 8.1e-11, just under it.
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(0, 0, 1.1e-5f));
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(0, 0, 9e-6f));
    EXPECT_TRUE(Vector3(0, 0, 0) != Vector3(0, 0, 1e-4f));
}

TEST(Vector3, LerpAndMoveTowards) {
    const Vector3 a(0, 0, 0);
    const Vector3 b(10, 0, 0);
    EXPECT_EQ(Vector3::lerp(a, b, 0.25f), Vector3(2.5f, 0, 0));
    // lerp clamps its factor to 0..1, so 2 ends at b and -1 at a; lerpUnclamped runs on past b to
    // 20.
    EXPECT_EQ(Vector3::lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::lerpUnclamped(a, b, 2.0f), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::moveTowards(a, b, 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::moveTowards(a, b, 30.0f), b);
    EXPECT_EQ(Vector3::moveTowards(b, b, 1.0f), b);
}

TEST(Vector3, AnglesAndProjections) {
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3::back()), 180.0f);
    // A zero vector has no direction; the angle is defined as 0 instead of becoming NaN.
    EXPECT_EQ(Vector3::angle(Vector3::zero(), Vector3::right()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    // The length of the target axis must cancel out: dot is 8, divided by the squared length 4
    // gives 2, times (0, 2, 0) gives (0, 4, 0).
    EXPECT_EQ(Vector3::project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::project(Vector3(3, 4, 5), Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::projectOnPlane(Vector3(3, 4, 5), Vector3::up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::clampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2));
}

TEST(Vector3, SlerpTurnsDirections) {
    const Vector3 half = Vector3::slerp(Vector3::forward(), Vector3::right(), 0.5f);
    // Halfway along a quarter turn both parts are about 0.707; a straight lerp would give 0.5 each
    // and a shorter vector.
    EXPECT_NEAR(half.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(half.z, std::sqrt(0.5f), 1e-5f);
    // Opposite directions leave the turning plane open, so only two things are checked: the length
    // is midway between 1 and 3, and the result is perpendicular to the start.
    const Vector3 opposite = Vector3::slerp(Vector3::forward(), Vector3::back() * 3.0f, 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::dot(opposite, Vector3::forward()), 0.0f, 1e-5f);
}

TEST(Vector2, AngleMatchesWheelUse) {
    EXPECT_FLOAT_EQ(Vector2::angle(Vector2::up(), Vector2(1, 0)), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::angle(Vector2::up(), Vector2(0, -3)), 180.0f);
    EXPECT_FLOAT_EQ(Vector2::angle(Vector2::up(), Vector2(-1, 1)), 45.0f);
    // Lengths whose product is below 1e-15 give 0.
    EXPECT_EQ(Vector2::angle(Vector2::up(), Vector2(1e-16f, 0)), 0.0f);
    // Counterclockwise is positive in 2D, whereas Vector3 about +y counts forward to right as
    // positive.
    EXPECT_FLOAT_EQ(Vector2::signedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::signedAngle(Vector2::up(), Vector2::right()), -90.0f);
}

TEST(Vector2, ConvertsWithVector3) {
    // The conversions are implicit both ways: z is dropped going down and filled with 0 going up.
    const Vector2 v2 = Vector3(1, 2, 3);
    EXPECT_EQ(v2, Vector2(1, 2));
    const Vector3 v3 = Vector2(4, 5);
    EXPECT_EQ(v3, Vector3(4, 5, 0));
    EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::moveTowards(Vector2::zero(), Vector2(0, 10), 4.0f), Vector2(0, 4));
    EXPECT_EQ(Vector2::lerp(Vector2::zero(), Vector2(2, 2), 0.5f), Vector2::one());
}

TEST(VectorText, TwoDecimalsInvariant) {
    EXPECT_EQ(Vector3(1, 2, 3).toString(), "(1.00, 2.00, 3.00)");
    EXPECT_EQ(Vector3(-0.5f, 0.125f, 1234.567f).toString(), "(-0.50, 0.13, 1234.57)");
    // A value that rounds to zero is written without a minus sign.
    EXPECT_EQ(Vector3(-0.001f, 0, 0).toString(), "(0.00, 0.00, 0.00)");
    EXPECT_EQ(Vector2(1.5f, -2).toString(), "(1.50, -2.00)");
    std::ostringstream os;
    os << Vector3::forward() << ' ' << Vector2::up();
    EXPECT_EQ(os.str(), "(0.00, 0.00, 1.00) (0.00, 1.00)");
}

TEST(Vector4, BasicOps) {
    const Vector4 v(Vector3(1, 2, 3), 4);
    EXPECT_EQ(v.xyz(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(Vector4::dot(v, Vector4::one()), 10.0f);
    EXPECT_EQ(Vector4::lerp(Vector4::zero(), v, 0.5f), v * 0.5f);
}

TEST(Rect, ContainsAndOverlaps) {
    const Rect r(0, 0, 10, 5);
    // The minimum edges belong to the rectangle and the maximum edges do not, so rectangles laid
    // side by side never both hold a point.
    EXPECT_TRUE(r.contains(Vector2(0, 0)));
    EXPECT_TRUE(r.contains(Vector2(9.99f, 4.99f)));
    EXPECT_FALSE(r.contains(Vector2(10, 2)));
    EXPECT_FALSE(r.contains(Vector2(5, 5)));
    EXPECT_FALSE(r.contains(Vector2(-0.01f, 2)));
    EXPECT_TRUE(r.overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.overlaps(Rect(10, 0, 5, 5)));  // touching edge
    EXPECT_FALSE(r.overlaps(Rect(0, 6, 1, 1)));
    EXPECT_EQ(r.center(), Vector2(5, 2.5f));
    EXPECT_EQ(Rect::minMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    // Negative sizes reach back from the corner: x runs from 10 to 0 and y from 5 to 0, so (1, 1)
    // is inside.
    const Rect mirrored(10, 5, -10, -5);
    EXPECT_TRUE(mirrored.contains(Vector2(1, 1)));
}

TEST(VectorText, RoundsHalfAwayFromZeroAtFloatPrecision) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.005f and 9.995f are stored slightly below their decimal values, yet must round up;
    // rounding the exact stored value would give 0.00 and 9.99.
    for (const Case c :
         {Case{0.125f, "(0.13, 0.00)"}, Case{-0.125f, "(-0.13, 0.00)"}, Case{0.005f, "(0.01, 0.00)"},
          Case{9.995f, "(10.00, 0.00)"}, Case{-0.004f, "(0.00, 0.00)"}, Case{1e-20f, "(0.00, 0.00)"},
          Case{123456.7f, "(123456.70, 0.00)"}, Case{1.5e10f, "(15000000000.00, 0.00)"},
          Case{0.999f, "(1.00, 0.00)"}}) {
        EXPECT_EQ(Vector2(c.value, 0).toString(), c.text) << c.value;
    }
}
