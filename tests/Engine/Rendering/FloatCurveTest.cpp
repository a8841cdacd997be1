/*
 * Evaluates curves built from keys at, between and beyond those keys. The first two numbers of a
 * key are its time and value and the last two its tangents, and outside the keys the nearest end
 * value holds.
 */
#include <gtest/gtest.h>

#include "Engine/Rendering/FloatCurve.h"

namespace {

using Engine::FloatCurve;

TEST(FloatCurveTest, EvaluatesLinesConstantsAndHoldsTheEnds) {
    const FloatCurve line = FloatCurve::Linear(0, 1, 1, 0);
    const FloatCurve constant = FloatCurve::Constant(0, 2, 3);
    struct Case {
        const FloatCurve* curve;
        float time;
        float value;
    };
    const Case cases[] = {
        {&line, 0, 1},      {&line, 0.25f, 0.75f}, {&line, 0.5f, 0.5f}, {&line, 1, 0},
        {&line, -1, 1},     {&line, 2, 0},         {&constant, 1, 3},   {&constant, 5, 3},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-6f) << "at " << c.time;
}

TEST(FloatCurveTest, FollowsTangentsBetweenKeys) {
    // Flat tangents give the smooth step: slow at the keys, half way in the middle.
    const FloatCurve ease{{{0, 0, 0, 0}, {2, 1, 0, 0}}};
    EXPECT_NEAR(ease.Evaluate(1), 0.5f, 1e-6f);
    // A quarter of the way along, the smooth step gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, where
    // a straight line would give 0.25.
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.15625f, 1e-6f);
    // Three keys: each segment uses its own pair.
    const FloatCurve peak{{{0, 0, 2, 2}, {1, 2, 0, 0}, {2, 0, -2, -2}}};
    EXPECT_NEAR(peak.Evaluate(1), 2, 1e-6f);
    EXPECT_NEAR(peak.Evaluate(0.5f), peak.Evaluate(1.5f), 1e-6f);
    // The rising tangent of 2 lifts the middle of the segment to 1.25, above the 1 that flat
    // tangents would give.
    EXPECT_GT(peak.Evaluate(0.5f), 1);
}

TEST(FloatCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(FloatCurve{}.Evaluate(0.5f), 0);
    // A single key gives its value at any time. Its tangents of 1 must not extend the curve into a
    // slope.
    EXPECT_EQ((FloatCurve{{{3, 7, 1, 1}}}.Evaluate(-10)), 7);
}

}  // namespace
