/*
 * Checks how Quaternion builds, combines, interpolates and decomposes rotations. Most tests turn a
 * known direction and compare where it lands, or compare two rotations through SameRotation,
 * instead of looking at raw components. Together they fix the conventions other code relies on:
 * left-handed turns, Euler order z, x, y, and products that apply the right operand first. Table
 * cases carry a trace, so a failure tells which input caused it.
 */
#include "Engine/Math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "MathAssertions.h"

namespace Engine {
namespace {

using Testing::Near;
using Testing::SameRotation;

TEST(Quaternion, DefaultIsIdentity) {
    const Quaternion q;
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_TRUE(Near(q * Vector3(1, 2, 3), Vector3(1, 2, 3)));
}

TEST(Quaternion, AngleAxisTurnsByTheLeftHandRule) {
    struct Case { Vector3 axis; float degrees; Vector3 input; Vector3 expected; };
    // Positive angles about up carry forward to right. The last two rows cover an axis that is not
    // of unit length, which must turn by the same angle, and a zero axis, which must not turn at
    // all.
    const Case cases[] = {
        {Vector3::up, 90, Vector3::forward, Vector3::right},
        {Vector3::up, -90, Vector3::forward, Vector3::left},
        {Vector3::up, 180, Vector3::right, Vector3::left},
        {Vector3::right, 90, Vector3::forward, Vector3::down},
        {Vector3::forward, 90, Vector3::right, Vector3::up},
        {Vector3(0, 5, 0), 90, Vector3::forward, Vector3::right},
        {Vector3::zero, 90, Vector3::forward, Vector3::forward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Testing::Describe(c.axis) + " by " + std::to_string(c.degrees));
        EXPECT_TRUE(Near(Quaternion::AngleAxis(c.degrees, c.axis) * c.input, c.expected));
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case { Vector3 euler; Vector3 input; Vector3 expected; };
    // In {90, 90, 0}, x first takes up to forward, then y takes forward to right. With y first, up
    // would stay put and x would leave it at forward.
    const Case cases[] = {
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        // Each of these would end elsewhere if the order of two axes were swapped.
        {{90, 90, 0}, Vector3::up, Vector3::right},
        {{0, 90, 90}, Vector3::up, Vector3::forward},
        {{90, 0, 90}, Vector3::right, Vector3::forward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Euler" + Testing::Describe(c.euler));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(Quaternion, CompositionAppliesTheRightOperandFirst) {
    const Quaternion a = Quaternion::Euler(10, 70, -30);
    const Quaternion b = Quaternion::AngleAxis(50, Vector3(1, 2, 3));
    const Vector3 v(0.3f, -2, 1.5f);
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    // Order matters in the product, but a rotation and its inverse cancel to identity.
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(b) * (b * v), v));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case { Vector3 input; Vector3 expected; };
    // Several triples describe one rotation, so what comes back may differ from what went in: an x
    // of 100 returns as 80 with y and z both turned by 180. In the gimbal lock rows only one
    // combination of y and z survives, 30 - 20 = 10 at x = 90 and 30 + 20 = 50 at x = -90.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 45, 10}, {330, 45, 10}},
        {{10, 200, 300}, {10, 200, 300}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{100, 0, 0}, {80, 180, 180}},
        // Gimbal lock: y and z share an axis and z is folded into y.
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Euler" + Testing::Describe(c.input));
        const Quaternion q = Quaternion::Euler(c.input);
        const Vector3 angles = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
            // Compared as an angle difference, so that a result just under 360 still matches an
            // expected 0.
            EXPECT_NEAR(Mathf::DeltaAngle(angles[axis], c.expected[axis]), 0.0f, 0.01f) << "axis " << axis;
        }
        // Whatever triple was chosen, it must rebuild the rotation it came from.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 0.01f));
    }
}

TEST(Quaternion, LookRotationPointsForwardAlongTheGivenDirection) {
    struct Case { Vector3 forward; Vector3 up; Quaternion expected; };
    // Neither direction needs unit length, and a zero forward yields identity. Up decides the
    // roll: with forward kept and up set to right, the result is a turn of -90 about z.
    const Case cases[] = {
        {Vector3::forward, Vector3::up, Quaternion::identity},
        {Vector3(0, 0, 5), Vector3::up, Quaternion::identity},
        {Vector3::right, Vector3::up, Quaternion::Euler(0, 90, 0)},
        {Vector3::back, Vector3::up, Quaternion::Euler(0, 180, 0)},
        {Vector3::up, Vector3::back, Quaternion::Euler(-90, 0, 0)},
        {Vector3::forward, Vector3::right, Quaternion::Euler(0, 0, -90)},
        {Vector3(1, 0, 1), Vector3(0, 3, 0), Quaternion::Euler(0, 45, 0)},
        {Vector3::zero, Vector3::up, Quaternion::identity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("forward " + Testing::Describe(c.forward) + " up " + Testing::Describe(c.up));
        EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.forward, c.up), c.expected));
    }
}

// When up is parallel to forward it says nothing about roll, so only the facing direction and the
// unit length of the result are asserted.
TEST(Quaternion, LookRotationWithUpAlongForwardStillFacesForward) {
    for (const Vector3& direction : {Vector3::up, Vector3::down, Vector3(0, 2, 0)}) {
        SCOPED_TRACE(Testing::Describe(direction));
        const Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_TRUE(Near(q * Vector3::forward, direction.normalized()));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(Quaternion, FromToRotationTurnsFromOntoTo) {
    struct Case { Vector3 from; Vector3 to; };
    // The last two rows are opposite directions, where countless axes give a valid half turn. The
    // test therefore checks where the vector lands and not which rotation was picked.
    const Case cases[] = {
        {Vector3::forward, Vector3::right},
        {Vector3::up, Vector3(1, 1, 0)},
        {Vector3(0, 0, 2), Vector3(0, 0, 3)},
        {Vector3::forward, Vector3::back},
        {Vector3::right, Vector3::left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Testing::Describe(c.from) + " -> " + Testing::Describe(c.to));
        // Both sides are normalized because a rotation keeps length and could not turn (0, 0, 2)
        // into (0, 0, 3).
        EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized()));
    }
}

TEST(Quaternion, SlerpFollowsTheShorterArc) {
    const Quaternion quarter = Quaternion::AngleAxis(90, Vector3::up);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.5f),
                             Quaternion::AngleAxis(45, Vector3::up)));
    // 270 degrees one way ends where 90 the other way does, so halfway along the shorter arc is
    // -45, not 135.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, Quaternion::AngleAxis(270, Vector3::up), 0.5f),
                             Quaternion::AngleAxis(-45, Vector3::up)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 2.0f), quarter));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, quarter, 2.0f),
                             Quaternion::AngleAxis(180, Vector3::up)));
    // By symmetry Lerp meets Slerp at the midpoint, which is why 0.5 can be compared with an exact
    // 45 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity, quarter, 0.5f),
                             Quaternion::AngleAxis(45, Vector3::up)));
}

TEST(Quaternion, AngleIsAccurateForSmallAndLargeTurns) {
    const Quaternion start = Quaternion::Euler(20, 30, 40);
    // The tolerance is relative, 0.1% of the turn. At 0.01 degrees the cosine of the half angle
    // differs from 1 by about 4e-9, which a float rounds away, so an angle taken from that cosine
    // alone would come out as 0.
    for (float degrees : {0.01f, 1.0f, 30.0f, 179.0f}) {
        const Quaternion end = start * Quaternion::AngleAxis(degrees, Vector3(1, -1, 2));
        EXPECT_NEAR(Quaternion::Angle(start, end), degrees, degrees * 1e-3f);
    }
    // Angle reports the smaller way round, 360 - 270 = 90.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(270, Vector3::up)), 90.0f, 1e-3f);
}

TEST(Quaternion, RotateTowardsStepsWithoutOvershooting) {
    const Quaternion target = Quaternion::AngleAxis(90, Vector3::up);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 30),
                             Quaternion::AngleAxis(30, Vector3::up)));
    // The step of 120 exceeds the 90 that remain, so the result is the target itself.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 120), target));
}

} // namespace
} // namespace Engine
