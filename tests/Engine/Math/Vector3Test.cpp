/*
 * Checks Vector3 equality, products, projections, angles and limited steps, with forward as +z and
 * right as +x. One test ties SignedAngle to Quaternion::AngleAxis, so that the two agree on which
 * way is positive. Degenerate vectors are expected to give zero results, whereas a bad index
 * throws.
 */
#include "Engine/Math/Vector3.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Math/Quaternion.h"
#include "MathAssertions.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(Vector3, EqualityToleratesDistancesBelowTheZeroTolerance) {
    // The two differ by about 1e-6 in z, which equality lets pass; the 1e-4 in the next check is
    // too much.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
}

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
}

TEST(Vector3, NormalizedIsZeroForVectorsAtTheZeroTolerance) {
    EXPECT_TRUE(Near(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f)));
    // Comparing the squared length with 0 is far stricter than comparing vectors, whose equality
    // forgives small distances.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector3::zero.normalized().sqrMagnitude(), 0.0f);
}

TEST(Vector3, IndexOutsideTheComponentsThrows) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[2], 3.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
}

TEST(Vector3, ReflectMirrorsOffThePlane) {
    struct Case { Vector3 direction; Vector3 normal; Vector3 expected; };
    // Follows d - 2 (d · n) n: for (1, -1, 0) and up the dot product is -1, which adds 2 to y. The
    // last direction lies in the plane and stays as it is.
    const Case cases[] = {
        {{1, -1, 0}, Vector3::up, {1, 1, 0}},
        {{2, 0, 0}, Vector3::left, {-2, 0, 0}},
        {{1, 0, 1}, Vector3::up, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Testing::Describe(c.direction));
        EXPECT_TRUE(Near(Vector3::Reflect(c.direction, c.normal), c.expected));
    }
}

TEST(Vector3, ProjectSplitsAVectorAlongAndAcrossANormal) {
    const Vector3 v(2, 3, 4);
    // The length of the normal must cancel out: 6 / 4 * (0, 2, 0) = (0, 3, 0). This and the part
    // on the plane add up to v again.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 3, 0)));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3(0, 2, 0)), Vector3(2, 0, 4)));
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero), Vector3::zero));
}

TEST(Vector3, AnglesAreInDegrees) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3(1, 0, 1)), 45.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.0f, 1e-4f);
}

TEST(Vector3, SignedAngleMatchesTheTurnOfAngleAxis) {
    const Vector3 axis = Vector3(1, 2, -1).normalized();
    // Any part of the vector along the axis would stay still during the turn and make the angle
    // between from and to smaller than the turn, so it is removed first.
    const Vector3 from = Vector3::ProjectOnPlane(Vector3(3, 0, 1), axis);
    // Stays short of 180, where both signs describe the same turn.
    for (float degrees : {-170.0f, -45.0f, 30.0f, 170.0f}) {
        const Vector3 to = Quaternion::AngleAxis(degrees, axis) * from;
        EXPECT_NEAR(Vector3::SignedAngle(from, to, axis), degrees, 1e-3f);
    }
}

TEST(Vector3, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0)));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, Vector3(1, 0, 0), 3), Vector3(1, 0, 0)));
    // A length of 10 is halved to reach 5, while the vector of length 1 below is already inside
    // the limit and keeps its length.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 6, 8), 5), Vector3(0, 3, 4)));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 0.6f, 0.8f), 5), Vector3(0, 0.6f, 0.8f)));
}

TEST(Vector3, LerpClampsT) {
    EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero, Vector3(2, 4, 6), 0.5f), Vector3(1, 2, 3)));
    EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero, Vector3(2, 4, 6), 1.5f), Vector3(2, 4, 6)));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(Vector3::zero, Vector3(2, 4, 6), 1.5f), Vector3(3, 6, 9)));
}

} // namespace
} // namespace Engine
