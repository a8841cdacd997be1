/*
 * Checks the parts of Vector2 where a sign, a limit or a degenerate input decides the result,
 * using short vectors whose answers can be worked out by hand.
 */
#include "Engine/Math/Vector2.h"

#include <gtest/gtest.h>

#include "MathAssertions.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    struct Case { Vector2 from; Vector2 to; float expected; };
    // Opposite vectors give +180 rather than -180, length has no influence, and a zero vector,
    // which has no direction, gives 0.
    const Case cases[] = {
        {Vector2::right, Vector2::up, 90},
        {Vector2::up, Vector2::right, -90},
        {Vector2::right, Vector2(1, -1), -45},
        {Vector2::right, Vector2::left, 180},
        {Vector2::right, Vector2(3, 0), 0},
        {Vector2::zero, Vector2::up, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Testing::Describe(c.from) + " -> " + Testing::Describe(c.to));
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.expected, 1e-4f);
    }
}

TEST(Vector2, ConvertsToAndFromVector3) {
    // Going to two dimensions drops z, and coming back fills it with 0.
    EXPECT_TRUE(Near(Vector2(Vector3(1, 2, 3)), Vector2(1, 2)));
    EXPECT_TRUE(Near(Vector2(1, 2).ToVector3(), Vector3(1, 2, 0)));
}

TEST(Vector2, PerpendicularTurnsAQuarterCounterClockwise) {
    // A quarter turn maps (x, y) to (-y, x), so (2, 1) becomes (-1, 2).
    EXPECT_TRUE(Near(Vector2::Perpendicular(Vector2(2, 1)), Vector2(-1, 2)));
    EXPECT_NEAR(Vector2::SignedAngle(Vector2(2, 1), Vector2::Perpendicular(Vector2(2, 1))), 90.0f, 1e-4f);
}

TEST(Vector2, NormalizedIsZeroForVectorsAtTheZeroTolerance) {
    EXPECT_TRUE(Near(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f)));
    EXPECT_EQ(Vector2(0, 1e-6f).normalized().sqrMagnitude(), 0.0f);
}

TEST(Vector2, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, Vector2(0, 10), 4), Vector2(0, 4)));
    // Only 1 unit is left, less than the step of 4, so it stops on the target.
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, Vector2(0, 1), 4), Vector2(0, 1)));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(6, 8), 5), Vector2(3, 4)));
}

} // namespace
} // namespace Engine
