/*
 * Checks the easing curves in two layers. A table compares single points of each curve with values
 * worked out by hand, and a second suite runs over every curve value to test what all of them
 * share: the ends at 0 and 1 and the clamping of progress. Separate tests then cover exact ends,
 * the use of the overshoot and the error for unknown curves.
 */
#include "Easing/EaseExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Kestrow::Easing {
namespace {

constexpr float DefaultOvershoot = 1.7f;
// Allows for float rounding in the formulas and in the decimal constants of the table.
constexpr float FloatTolerance = 1e-6f;

// One row of the table: the three inputs of a call and its result. The overshoot is given in every
// row, even where the curve ignores it.
struct CurvePoint {
    Ease ease;
    float t;
    float overshoot;
    // Rows can be checked against each other. InBounce at 0.5 is 1 - 0.765625 = 0.234375, from the
    // OutBounce row, and InOutBounce at 0.25 is half of that, 0.1171875.
    float expected;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe a row,
// for example as InBack(0.5, s=1.7), instead of dumping its bytes.
void PrintTo(const CurvePoint& point, std::ostream* os)
{
    *os << ToString(point.ease) << "(" << point.t << ", s=" << point.overshoot << ")";
}

class EaseValueTest : public testing::TestWithParam<CurvePoint> {};

TEST_P(EaseValueTest, MatchesHandDerivedValue)
{
    const CurvePoint& point = GetParam();
    EXPECT_NEAR(EaseExtensions::GetValue(point.ease, point.t, point.overshoot), point.expected, FloatTolerance);
}

// Values worked out by hand from each curve's closed form; one or more interior points per curve, so a
// curve wired to the wrong formula shows up even where the endpoints agree.
INSTANTIATE_TEST_SUITE_P(Curves, EaseValueTest, testing::Values(
    CurvePoint{Ease::Linear, 0.3f, DefaultOvershoot, 0.3f},
    CurvePoint{Ease::InSine, 0.5f, DefaultOvershoot, 0.29289322f},
    CurvePoint{Ease::OutSine, 0.5f, DefaultOvershoot, 0.70710678f},
    CurvePoint{Ease::InOutSine, 0.25f, DefaultOvershoot, 0.14644661f},
    CurvePoint{Ease::InQuad, 0.5f, DefaultOvershoot, 0.25f},
    CurvePoint{Ease::OutQuad, 0.5f, DefaultOvershoot, 0.75f},
    CurvePoint{Ease::InOutQuad, 0.25f, DefaultOvershoot, 0.125f},
    CurvePoint{Ease::InOutQuad, 0.75f, DefaultOvershoot, 0.875f},
    CurvePoint{Ease::InCubic, 0.5f, DefaultOvershoot, 0.125f},
    CurvePoint{Ease::OutCubic, 0.5f, DefaultOvershoot, 0.875f},
    CurvePoint{Ease::InOutCubic, 0.25f, DefaultOvershoot, 0.0625f},
    CurvePoint{Ease::InOutCubic, 0.75f, DefaultOvershoot, 0.9375f},
    CurvePoint{Ease::InQuart, 0.5f, DefaultOvershoot, 0.0625f},
    CurvePoint{Ease::OutQuart, 0.5f, DefaultOvershoot, 0.9375f},
    CurvePoint{Ease::InOutQuart, 0.25f, DefaultOvershoot, 0.03125f},
    CurvePoint{Ease::InOutQuart, 0.75f, DefaultOvershoot, 0.96875f},
    CurvePoint{Ease::InQuint, 0.5f, DefaultOvershoot, 0.03125f},
    CurvePoint{Ease::OutQuint, 0.5f, DefaultOvershoot, 0.96875f},
    CurvePoint{Ease::InOutQuint, 0.25f, DefaultOvershoot, 0.015625f},
    CurvePoint{Ease::InOutQuint, 0.75f, DefaultOvershoot, 0.984375f},
    CurvePoint{Ease::InExpo, 0.5f, DefaultOvershoot, 0.03125f},
    CurvePoint{Ease::OutExpo, 0.5f, DefaultOvershoot, 0.96875f},
    CurvePoint{Ease::InOutExpo, 0.25f, DefaultOvershoot, 0.015625f},
    CurvePoint{Ease::InOutExpo, 0.75f, DefaultOvershoot, 0.984375f},
    CurvePoint{Ease::InCirc, 0.5f, DefaultOvershoot, 0.13397460f},
    CurvePoint{Ease::OutCirc, 0.5f, DefaultOvershoot, 0.86602540f},
    CurvePoint{Ease::InOutCirc, 0.25f, DefaultOvershoot, 0.06698730f},
    CurvePoint{Ease::InOutCirc, 0.75f, DefaultOvershoot, 0.93301270f},
    CurvePoint{Ease::InBack, 0.5f, DefaultOvershoot, -0.0875f},
    CurvePoint{Ease::OutBack, 0.5f, DefaultOvershoot, 1.0875f},
    CurvePoint{Ease::InOutBack, 0.25f, DefaultOvershoot, -0.09953125f},
    CurvePoint{Ease::InOutBack, 0.75f, DefaultOvershoot, 1.09953125f},
    // Without overshoot the back curves are plain cubics.
    CurvePoint{Ease::InBack, 0.5f, 0.0f, 0.125f},
    CurvePoint{Ease::OutBack, 0.5f, 0.0f, 0.875f},
    CurvePoint{Ease::InElastic, 0.5f, DefaultOvershoot, -0.015625f},
    CurvePoint{Ease::OutElastic, 0.5f, DefaultOvershoot, 1.015625f},
    CurvePoint{Ease::InOutElastic, 0.25f, DefaultOvershoot, 0.01196944f},
    CurvePoint{Ease::InOutElastic, 0.75f, DefaultOvershoot, 0.98803056f},
    // One point in each of the four bounce arcs.
    CurvePoint{Ease::OutBounce, 0.2f, DefaultOvershoot, 0.3025f},
    CurvePoint{Ease::OutBounce, 0.5f, DefaultOvershoot, 0.765625f},
    CurvePoint{Ease::OutBounce, 0.8f, DefaultOvershoot, 0.94f},
    CurvePoint{Ease::OutBounce, 0.95f, DefaultOvershoot, 0.98453125f},
    CurvePoint{Ease::InBounce, 0.5f, DefaultOvershoot, 0.234375f},
    CurvePoint{Ease::InOutBounce, 0.25f, DefaultOvershoot, 0.1171875f},
    CurvePoint{Ease::InOutBounce, 0.5f, DefaultOvershoot, 0.5f},
    // Progress outside [0, 1] is clamped before the curve is applied.
    CurvePoint{Ease::OutQuad, 1.5f, DefaultOvershoot, 1.0f},
    CurvePoint{Ease::InQuad, -1.0f, DefaultOvershoot, 0.0f},
    CurvePoint{Ease::OutBack, 1000.0f, DefaultOvershoot, 1.0f},
    CurvePoint{Ease::Linear, -0.25f, DefaultOvershoot, 0.0f}));

// Takes the curve as an int because the suite is generated from a numeric range; Curve() converts
// it back.
class EveryCurveTest : public testing::TestWithParam<int> {
protected:
    Ease Curve() const { return static_cast<Ease>(GetParam()); }
};

// Compares with a tolerance, as a formula may miss its end by a rounding error. The exponential
// curves are held to exact ends in a test of their own below.
TEST_P(EveryCurveTest, StartsAtZeroAndEndsAtOne)
{
    EXPECT_NEAR(EaseExtensions::GetValue(Curve(), 0.0f, DefaultOvershoot), 0.0f, FloatTolerance);
    EXPECT_NEAR(EaseExtensions::GetValue(Curve(), 1.0f, DefaultOvershoot), 1.0f, FloatTolerance);
}

// Exact equality is right here: progress clamped to 0 or 1 enters the formula as the same number,
// so the results must match to the last bit.
TEST_P(EveryCurveTest, ClampsProgressToTheEnds)
{
    EXPECT_EQ(EaseExtensions::GetValue(Curve(), -0.5f, DefaultOvershoot),
              EaseExtensions::GetValue(Curve(), 0.0f, DefaultOvershoot));
    EXPECT_EQ(EaseExtensions::GetValue(Curve(), 1.5f, DefaultOvershoot),
              EaseExtensions::GetValue(Curve(), 1.0f, DefaultOvershoot));
}

// Range leaves out its upper bound, so the values run from 0 to EaseCount - 1. A curve added
// within EaseCount is covered without a change here.
INSTANTIATE_TEST_SUITE_P(AllCurves, EveryCurveTest, testing::Range(0, EaseCount),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(ToString(static_cast<Ease>(info.param)));
                         });

// The plain power formula does not reach its ends: 2^(10 * (0 - 1)) is 1/1024, about 0.00098, not
// 0. The ends therefore need exact values of their own, and no tolerance is allowed.
TEST(EaseExtensionsTest, ExponentialCurvesHitTheirEndsExactly)
{
    EXPECT_EQ(EaseExtensions::GetValue(Ease::InExpo, 0.0f, DefaultOvershoot), 0.0f);
    EXPECT_EQ(EaseExtensions::GetValue(Ease::OutExpo, 1.0f, DefaultOvershoot), 1.0f);
    EXPECT_EQ(EaseExtensions::GetValue(Ease::InOutExpo, 0.0f, DefaultOvershoot), 0.0f);
    EXPECT_EQ(EaseExtensions::GetValue(Ease::InOutExpo, 1.0f, DefaultOvershoot), 1.0f);
}

TEST(EaseExtensionsTest, OnlyBackCurvesReadTheOvershoot)
{
    for (int value = 0; value < EaseCount; ++value) {
        const auto ease = static_cast<Ease>(value);
        const bool isBack = ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::InOutBack;
        // An inner point is needed, since at 0 and 1 the back curves give the same result for any
        // overshoot. At 0.3, InBack gives about -0.080 with 1.7 and -0.288 with 5.
        const float withDefault = EaseExtensions::GetValue(ease, 0.3f, DefaultOvershoot);
        const float withLarge = EaseExtensions::GetValue(ease, 0.3f, 5.0f);
        // Works in both directions: a back curve that ignores the overshoot fails, and so does any
        // other curve that reacts to it.
        EXPECT_EQ(withDefault != withLarge, isBack) << ToString(ease);
    }
}

TEST(EaseExtensionsTest, UnknownCurveThrowsNamingParameterAndValue)
{
    // The two values lie just outside the valid range, one past the last curve and one below the
    // first.
    for (const int value : {EaseCount, -1}) {
        try {
            EaseExtensions::GetValue(static_cast<Ease>(value), 0.5f, DefaultOvershoot);
            // Reached only when nothing was thrown. The failure is not fatal, so the loop still
            // tries the second value.
            ADD_FAILURE() << "no exception for " << value;
        } catch (const UnknownEaseError& error) {
            EXPECT_EQ(std::string(error.what()), "Unknown ease function. (Parameter 'ease') Actual value was "
                                                     + std::to_string(value) + ".");
            EXPECT_EQ(error.ParamName(), "ease");
            EXPECT_EQ(error.ActualValue(), value);
        }
    }
}

} // namespace
} // namespace Kestrow::Easing
