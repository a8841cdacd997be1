/*
 * Pins down the scalar helpers in Mathf with hand-computed inputs and results, each test standing
 * alone with no shared state. The cases gather at the edges: empty or reversed ranges, factors
 * outside 0 to 1, signed zero and angles that cross 360.
 */
#include "Engine/Math/Mathf.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Mathf, InverseLerpIsClampedAndZeroForAnEmptyRange) {
    struct Case { float a; float b; float value; float expected; };
    // In the reversed range {10, 0} the value 2.5 gives (2.5 - 10) / (0 - 10) = 0.75. Where both
    // ends are 3 the division would be by zero, so 0 is expected instead.
    const Case cases[] = {
        {0, 10, 5, 0.5f}, {0, 10, -5, 0}, {0, 10, 15, 1}, {10, 0, 2.5f, 0.75f}, {3, 3, 3, 0}, {3, 3, 7, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.expected) << c.a << ", " << c.b << ", " << c.value;
    }
}

TEST(Mathf, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 2), 4);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 2), 6);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // A gap of 0.5 passes at a million, yet 0.0001 fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(Mathf, RepeatAndPingPongWrapNegativeAndLargeValues) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7, 3), 1);
}

TEST(Mathf, AnglesGoTheShortestWayRound) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    // 540 wraps to 180, and the half turn must come out positive.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
    // 350 + 20 * 0.5 is 360, which is not wrapped to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
}

TEST(Mathf, MoveTowardsAndSmoothStepStayWithinTheRange) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 4), 4);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 4), -4);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 4), 10);
    // t * t * (3 - 2t) at 0.25 is 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
}

} // namespace
} // namespace Engine
