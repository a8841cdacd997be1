/*
 * Pins down the name and number of each curve and the two conversions between them. A table is
 * checked in both directions, and two more tests cover failure: an unknown name gives an empty
 * result, while an unknown value throws.
 */
#include "Easing/Ease.h"
#include "Easing/UnknownEase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Kestrow::Easing {
namespace {

struct NamedCurve {
    std::string_view name;
    // Written as a plain number instead of an enumerator, so reordering the enum makes the test
    // fail.
    std::int32_t value;
};

class EaseNameTest : public testing::TestWithParam<NamedCurve> {};

TEST_P(EaseNameTest, NameAndValueMapBothWays)
{
    const NamedCurve& curve = GetParam();
    EXPECT_EQ(ToString(static_cast<Ease>(curve.value)), curve.name);
    EXPECT_EQ(EaseFromName(curve.name), static_cast<Ease>(curve.value));
}

// Lists the values 0 to 30 by hand, so a new curve needs its own entry here.
INSTANTIATE_TEST_SUITE_P(AllCurves, EaseNameTest, testing::Values(
    NamedCurve{"Linear", 0}, NamedCurve{"InSine", 1}, NamedCurve{"OutSine", 2}, NamedCurve{"InOutSine", 3},
    NamedCurve{"InQuad", 4}, NamedCurve{"OutQuad", 5}, NamedCurve{"InOutQuad", 6}, NamedCurve{"InCubic", 7},
    NamedCurve{"OutCubic", 8}, NamedCurve{"InOutCubic", 9}, NamedCurve{"InQuart", 10},
    NamedCurve{"OutQuart", 11}, NamedCurve{"InOutQuart", 12}, NamedCurve{"InQuint", 13},
    NamedCurve{"OutQuint", 14}, NamedCurve{"InOutQuint", 15}, NamedCurve{"InExpo", 16},
    NamedCurve{"OutExpo", 17}, NamedCurve{"InOutExpo", 18}, NamedCurve{"InCirc", 19},
    NamedCurve{"OutCirc", 20}, NamedCurve{"InOutCirc", 21}, NamedCurve{"InBack", 22},
    NamedCurve{"OutBack", 23}, NamedCurve{"InOutBack", 24}, NamedCurve{"InElastic", 25},
    NamedCurve{"OutElastic", 26}, NamedCurve{"InOutElastic", 27}, NamedCurve{"InBounce", 28},
    NamedCurve{"OutBounce", 29}, NamedCurve{"InOutBounce", 30}),
    [](const testing::TestParamInfo<NamedCurve>& info) { return std::string(info.param.name); });

// Names must match exactly: a lower-case first letter, a trailing space and an empty name are all
// refused.
TEST(EaseTest, UnknownNamesAreNotCurves)
{
    EXPECT_EQ(EaseFromName("outQuad"), std::nullopt);
    EXPECT_EQ(EaseFromName("OutQuad "), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}

TEST(EaseTest, UnknownValueHasNoName)
{
    try {
        // EaseCount is 31, one past InOutBounce at 30, which makes it the smallest value above the
        // range.
        ToString(static_cast<Ease>(EaseCount));
        ADD_FAILURE() << "no exception";
    } catch (const UnknownEaseError& error) {
        EXPECT_EQ(std::string(error.what()), "Unknown ease function. (Parameter 'ease') Actual value was 31.");
    }
}

} // namespace
} // namespace Kestrow::Easing
