/*
 * Checks rotations mostly by what they do to vectors, since one rotation can be written as two
 * quaternions, q and -q, and near the poles as many sets of angles. It covers Euler angles both
 * ways, building rotations from directions, stepping and blending between two of them, and the
 * degenerate inputs that would otherwise divide by zero. Angles are in degrees, and tolerances are
 * loose enough for float rounding.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Quaternion;
using engine::Vector3;

namespace {

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angles compared on the circle: 359.9999 and 0 are the same.
float circleDistance(float a, float b) {
    // Whole turns are dropped first, then the shorter side is taken: 350 and 10 differ by 340,
    // which becomes 20.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

}  // namespace

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::euler(30, 50, 70);
    // In a product the rightmost rotation acts first, so this reads backwards as roll about z,
    // then pitch about x, then yaw about y.
    const Quaternion composed = Quaternion::angleAxis(50, Vector3::up()) *
                                Quaternion::angleAxis(30, Vector3::right()) *
                                Quaternion::angleAxis(70, Vector3::forward());
    EXPECT_TRUE(q == composed);
    // Single axes, left-handed: yaw 90 turns forward to right, pitch 90 turns forward down,
    // roll 90 turns right to up.
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    expectNear(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    expectNear(Quaternion::euler(0, 0, 90) * Vector3::right(), Vector3::up());
    EXPECT_TRUE(Quaternion::euler(0, 0, 0) == Quaternion::identity());
}

TEST(Quaternion, EulerRoundTripsAcrossTheSphere) {
    int checked = 0;
    // Pitch stops at 85 degrees either way. Nearer the poles yaw and roll run together and could
    // not be compared one by one. The three loops make 11 * 13 * 11 = 1573 rotations.
    for (float x = -85.0f; x <= 85.0f; x += 17.0f) {
        for (float y = -180.0f; y <= 360.0f; y += 45.0f) {
            for (float z = -170.0f; z <= 180.0f; z += 34.0f) {
                const Quaternion q = Quaternion::euler(x, y, z);
                // Angles taken from q may rebuild -q, which turns things the same way but fails
                // ==. The second test below, with a dot near -1, lets that through.
                const Vector3 e = q.eulerAngles();
                for (float angle : {e.x, e.y, e.z}) {
                    ASSERT_GE(angle, 0.0f);
                    ASSERT_LT(angle, 360.0f);
                }
                EXPECT_LT(circleDistance(e.x, x), 1e-2f) << x << " " << y << " " << z;
                EXPECT_LT(circleDistance(e.y, y), 1e-2f) << x << " " << y << " " << z;
                EXPECT_LT(circleDistance(e.z, z), 1e-2f) << x << " " << y << " " << z;
                // And the angles rebuild the same rotation.
                EXPECT_TRUE(Quaternion::euler(e) == q ||
                            Quaternion::dot(Quaternion::euler(e), q) < -0.99999f);
                ++checked;
            }
        }
    }
    // Guards against loop bounds that would leave the checks above without enough to run on.
    EXPECT_GT(checked, 500);
}

// With the pitch at 90 or -90, yaw and roll turn about the same line, so the split between them is
// not unique. Only the pitch is compared as an angle; the rest is judged by the rotation rebuilt.
TEST(Quaternion, EulerAnglesAtTheGimbalPoles) {
    for (float pitch : {90.0f, -90.0f}) {
        for (float y : {0.0f, 40.0f, 200.0f}) {
            const Quaternion q = Quaternion::euler(pitch, y, 25.0f);
            const Vector3 e = q.eulerAngles();
            EXPECT_LT(circleDistance(e.x, pitch), 1e-2f);
            // The rotation rebuilt from the angles turns vectors the same way.
            const Quaternion back = Quaternion::euler(e);
            // Two axes are enough, because where forward and right end up settles where up goes.
            expectNear(back * Vector3::forward(), q * Vector3::forward(), 1e-3f);
            expectNear(back * Vector3::right(), q * Vector3::right(), 1e-3f);
        }
    }
}

TEST(Quaternion, EulerAnglesWrapIntoRange) {
    // Negative angles come back a full turn higher: -10 as 350, -20 as 340 and -30 as 330.
    const Vector3 e = Quaternion::euler(-10, -20, -30).eulerAngles();
    EXPECT_NEAR(e.x, 350.0f, 1e-3f);
    EXPECT_NEAR(e.y, 340.0f, 1e-3f);
    EXPECT_NEAR(e.z, 330.0f, 1e-3f);
    const Vector3 zero = Quaternion::identity().eulerAngles();
    EXPECT_EQ(zero, Vector3::zero());
}

TEST(Quaternion, LookRotationFacesForwardKeepsUp) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    // The directions are mostly not unit length nor square to the wanted up, so normalising and
    // straightening are tested too. The last one looks almost exactly along -x.
    const Case cases[] = {
        {Vector3(1, 0, 0), Vector3::up()},       {Vector3(0, 0, -1), Vector3::up()},
        {Vector3(1, 2, 3), Vector3::up()},       {Vector3(-4, -1, 0.5f), Vector3::up()},
        {Vector3(0, 0, 1), Vector3(1, 1, 0)},    {Vector3(0.3f, -0.2f, -0.9f), Vector3(0, 0, 1)},
        {Vector3(-1, 0, -1e-3f), Vector3::up()},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::lookRotation(c.forward, c.up);
        expectNear(q * Vector3::forward(), c.forward.normalized());
        const Vector3 up = q * Vector3::up();
        // The rotated up lies in the plane of forward and the wanted up, on its side.
        EXPECT_NEAR(Vector3::dot(up, c.forward.normalized()), 0.0f, 1e-4f);
        // Being in the right plane would also hold for an up that points the opposite way; the
        // sign rules that out.
        EXPECT_GT(Vector3::dot(up, c.up), 0.0f);
        EXPECT_NEAR(Vector3::dot(Vector3::cross(c.up, c.forward).normalized(), up), 0.0f, 1e-4f);
    }
    // A zero vector has no direction to look in, so the result is no rotation.
    EXPECT_TRUE(Quaternion::lookRotation(Vector3::zero()) == Quaternion::identity());
    // Forward parallel to up still faces forward.
    expectNear(Quaternion::lookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    // The length of 2 must not matter, even when forward lies along the default up.
    expectNear(Quaternion::lookRotation(Vector3(0, -2, 0)) * Vector3::forward(), Vector3::down());
    // The heading of a look along the ground is the yaw.
    EXPECT_NEAR(Quaternion::lookRotation(Vector3(1, 0, 1)).eulerAngles().y, 45.0f, 1e-3f);
}

TEST(Quaternion, FromToRotation) {
    // Opposite vectors have a zero cross product, so the axis must be chosen some other way. The
    // last pair differs only in length and needs no turn.
    const Vector3 pairs[][2] = {
        {Vector3::forward(), Vector3::right()}, {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
        {Vector3::up(), Vector3::down()},       {Vector3::right(), Vector3::left()},
        {Vector3(0, 0, 2), Vector3(0, 0, 5)},
    };
    for (const auto& p : pairs) {
        const Quaternion q = Quaternion::fromToRotation(p[0], p[1]);
        expectNear(q * p[0].normalized(), p[1].normalized());
        // No rotation that carries one vector onto the other can be smaller than the angle between
        // them, so equality shows there is no needless twist.
        EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), q), Vector3::angle(p[0], p[1]), 1e-2f);
    }
}

TEST(Quaternion, RotateTowardsCapsTheAngle) {
    const Quaternion from = Quaternion::euler(0, 10, 0);
    const Quaternion to = Quaternion::euler(0, 100, 0);
    struct Case {
        float maxDegrees;
        float expectedYaw;
    };
    // The gap is 90 degrees. A step of 500 stops at the target, and a negative step turns away
    // from it: 10 - 20 = -10, read as 350.
    for (const Case c : {Case{30, 40}, Case{90, 100}, Case{500, 100}, Case{0, 10}, Case{-20, 350}}) {
        const Quaternion q = Quaternion::rotateTowards(from, to, c.maxDegrees);
        EXPECT_LT(circleDistance(q.eulerAngles().y, c.expectedYaw), 1e-2f) << c.maxDegrees;
    }
    EXPECT_NEAR(Quaternion::angle(from, Quaternion::rotateTowards(from, to, 25)), 25.0f, 1e-2f);
    // The two are equal, so the angle between them is zero and a step measured as a share of it
    // would divide by zero.
    EXPECT_TRUE(Quaternion::rotateTowards(to, to, 5) == to);
}

TEST(Quaternion, SlerpAndLerpTakeTheShortWay) {
    const Quaternion a = Quaternion::euler(0, 0, 0);
    const Quaternion b = Quaternion::euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::slerp(a, b, 0.5f).eulerAngles().y, 45.0f, 1e-3f);
    // At the halfway point the straight blend agrees with slerp by symmetry; elsewhere the two may
    // differ.
    EXPECT_NEAR(Quaternion::lerp(a, b, 0.5f).eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::slerp(a, b, 2.0f) == b);
    // Unclamped, a factor of 2 doubles the turn from 90 to 180, where the clamped call above stops
    // at b.
    EXPECT_NEAR(Quaternion::slerpUnclamped(a, b, 2.0f).eulerAngles().y, 180.0f, 1e-2f);
    // -b is the same rotation: still 45 degrees at the half, not the long way round.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_NEAR(Quaternion::angle(Quaternion::slerp(a, negB, 0.5f), Quaternion::euler(0, 45, 0)), 0.0f,
                1e-2f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::lerp(a, negB, 0.5f), Quaternion::euler(0, 45, 0)), 0.0f, 1e-2f);
}

TEST(Quaternion, InverseAngleAndEquality) {
    const Quaternion q = Quaternion::euler(20, 70, -35);
    EXPECT_TRUE(q * Quaternion::inverse(q) == Quaternion::identity());
    // The inverse is applied to the turned vector and has to bring back the vector itself, length
    // included.
    expectNear(Quaternion::inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 0, 60)), 60.0f, 1e-3f);
    // Compared exactly: rounding in the dot product of q with itself must not leave a small angle,
    // or a NaN from an arc cosine above 1.
    EXPECT_EQ(Quaternion::angle(q, q), 0.0f);
    // Approximate: dot above 1 - 1e-6, that is within about 0.16 degrees.
    const Quaternion near = Quaternion::euler(20, 70.3f, -35);
    const Quaternion veryNear = Quaternion::euler(20, 70.1f, -35);
    // The yaws differ by 0.3 degrees, outside the limit, and by 0.1 in the next check, inside it.
    EXPECT_FALSE(q == near);
    EXPECT_TRUE(q == veryNear);
    // q and -q are the same rotation but not ==.
    EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
    // A quaternion of length zero cannot be scaled to 1, so it becomes the identity; an axis of
    // length zero is treated alike in the next check.
    EXPECT_TRUE(Quaternion::normalize(Quaternion(0, 0, 0, 0)) == Quaternion::identity());
    EXPECT_TRUE(Quaternion::angleAxis(45, Vector3::zero()) == Quaternion::identity());
    float angle = 0;
    Vector3 axis;
    // The axis goes in with length 2 and comes back with length 1, while the angle is unchanged.
    Quaternion::angleAxis(70, Vector3(0, 2, 0)).toAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    expectNear(axis, Vector3::up());
}

TEST(Quaternion, TextHasFiveDecimals) {
    EXPECT_EQ(Quaternion::identity().toString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
    EXPECT_EQ(Quaternion(0.5f, -0.25f, 0, 1).toString(), "(0.50000, -0.25000, 0.00000, 1.00000)");
}
