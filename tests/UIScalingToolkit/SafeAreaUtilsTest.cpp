/*
 * Checks how the reported safe area turns into an adjusted rectangle, and how such a rectangle
 * turns into anchors. The fixture sets the screen's safe area first, because
 * CalculateAdjustedSafeArea takes no rectangle and reads it from Screen. CalculateSafeRectAnchors
 * gets its rectangle as an argument.
 */
#include "UIScalingToolkit/SafeAreaUtils.h"

#include <gtest/gtest.h>

#include "Engine/UI/Screen.h"
#include "SafeAreaTest.h"

namespace {

using Engine::Rect;
using Kestrow::UIScalingToolkit::SafeAreaUtils;
using SafeAreaTests::ExpectRect;

// A safe area inset on all four sides, so that the cases show the left and right edges staying.
class SafeAreaUtilsTest : public SafeAreaTests::SafeAreaTest {
protected:
    SafeAreaUtilsTest() { Engine::Screen::SetSafeArea({40, 100, 1000, 2140}); }
};

TEST_F(SafeAreaUtilsTest, TheAdjustedSafeAreaMovesOnlyTheTopAndBottomEdges) {
    struct Case {
        const char* name;
        bool ignoreBottom;
        float topPadding, bottomPadding;
        Rect expected;
    };
    // Rectangles are x, y, width, height, so moving the bottom edge changes y and height together.
    // With the bottom ignored and paddings 50 and 30, y becomes 0 + 30 and the top 2240 - 50 =
    // 2190, giving height 2160.
    const Case cases[] = {
        {"as reported", false, 0, 0, {40, 100, 1000, 2140}},
        {"bottom ignored", true, 0, 0, {40, 0, 1000, 2240}},
        {"top padding", false, 50, 0, {40, 100, 1000, 2090}},
        {"bottom padding", false, 0, 30, {40, 130, 1000, 2110}},
        {"bottom padding from the screen's bottom", true, 50, 30, {40, 30, 1000, 2160}},
        {"paddings approximately 0", false, 0.000001f, 0.000001f, {40, 100, 1000, 2140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(SafeAreaUtils::CalculateAdjustedSafeArea(c.ignoreBottom, c.topPadding, c.bottomPadding), c.expected);
    }
}

TEST_F(SafeAreaUtilsTest, AnchorsAreTheCornersAsFractionsOfTheScreen) {
    const auto [min, max] = SafeAreaUtils::CalculateSafeRectAnchors({40, 100, 1000, 2140});
    // 40 / 1080 and 100 / 2340; the maximum is (40 + 1000) / 1080 and (100 + 2140) / 2340.
    EXPECT_NEAR(min.x, 0.037037f, 1e-6f);
    EXPECT_NEAR(min.y, 0.042735f, 1e-6f);
    EXPECT_NEAR(max.x, 0.962963f, 1e-6f);
    EXPECT_NEAR(max.y, 0.957265f, 1e-6f);
}

}  // namespace
