/*
 * Checks how a CanvasScaler sets the number of pixels per canvas unit and how layout follows it.
 * The tests choose a screen size and scaler values, let the canvas lay itself out, and compare
 * world corners, which are screen pixels here, with expected rectangles. The canvas rectangle in
 * units is the screen size divided by the scale, while its corners still span the whole screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "UITest.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

class CanvasScalerTest : public UITests::UITest {
protected:
    // The cast is unchecked and relies on the fixture's canvas object having a RectTransform as
    // its transform.
    RectTransform& canvasRect() { return static_cast<RectTransform&>(canvasObject().transform()); }

    // Corners 0 and 2 are the lower left and the upper right. Two opposite corners describe an
    // upright rectangle; a rotated one would be misread.
    static Rect ScreenRect(const RectTransform& rect) {
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
};

// Dividing by a scale and multiplying back is not exact, hence the tolerance of a hundredth of a
// pixel.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.width, expected.width, 1e-2f);
    EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

// A match of 0 follows the width ratio alone and 1 the height ratio alone; expected is the
// resulting scale factor.
struct ScaleCase {
    int width, height;
    float match;
    float expected;
};

TEST_F(CanvasScalerTest, ScalingWithTheScreenBlendsWidthAndHeightRatios) {
    auto& scaler = canvasObject().AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    // The scale is widthRatio^(1 - match) x heightRatio^match. For 1080 x 2340 at 0.5 that is the
    // square root of 1 x 1.21875, about 1.104; for 2160 x 1920 at 0.25 it is 2^0.75, about 1.682.
    const ScaleCase cases[] = {
        {1080, 1920, 0, 1},
        {540, 960, 0.5f, 0.5f},
        {1080, 2340, 0, 1},
        {1080, 2340, 1, 2340.0f / 1920.0f},
        {1080, 2340, 0.5f, std::sqrt(2340.0f / 1920.0f)},
        {2160, 1920, 0.25f, std::exp2(0.75f)},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        Engine::Screen::SetSize(c.width, c.height);
        scaler.SetMatchWidthOrHeight(c.match);
        // Read before UpdateLayout(), so the factor must already reflect the new screen size and
        // match. The rectangles are checked after the layout pass.
        EXPECT_NEAR(canvas().scaleFactor(), c.expected, 1e-4f);
        canvas().UpdateLayout();
        // The canvas covers the screen, in canvas units of 1 / scale pixels.
        EXPECT_NEAR(canvasRect().rect().width, c.width / c.expected, 1e-2f);
        EXPECT_NEAR(canvasRect().rect().height, c.height / c.expected, 1e-2f);
        ExpectRect(ScreenRect(canvasRect()), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
    }
}

TEST_F(CanvasScalerTest, CanvasUnitsBecomeScaledPixels) {
    auto& scaler = canvasObject().AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleFactor(2);
    Engine::SceneObject& box = AddRect("Box", 10, 20, 100, 50);
    canvas().UpdateLayout();
    ExpectRect(ScreenRect(static_cast<RectTransform&>(box.transform())), {20, 40, 200, 100});
    EXPECT_NEAR(canvasRect().rect().width, 540, 1e-3f);
}

TEST_F(CanvasScalerTest, EnablingOrDisablingTheScalerLaysOutTheCanvasAtOnce) {
    // As content makes them: the canvas first, the scaler's values set before
    // the object becomes active.
    canvasObject().SetActive(false);
    auto& scaler = canvasObject().AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleFactor(2);
    Engine::SceneObject& box = AddRect("Box", 10, 20, 100, 50);
    canvasObject().SetActive(true);
    // There is no UpdateLayout() before this check or the next one: a call would hide it if
    // activating or disabling failed to lay out the canvas.
    ExpectRect(ScreenRect(static_cast<RectTransform&>(box.transform())), {20, 40, 200, 100});

    scaler.SetEnabled(false);
    // Without its scaler the canvas returns to one pixel per unit.
    ExpectRect(ScreenRect(static_cast<RectTransform&>(box.transform())), {10, 20, 100, 50});
}

TEST_F(CanvasScalerTest, ARectangleAnchoredToTheSafeAreaCoversItAtAnyScale) {
    Engine::Screen::SetSize(1080, 2340);
    // Keeps 100 pixels free at the bottom and, as 2340 - 100 - 2140 = 100, the same at the top.
    Engine::Screen::SetSafeArea(Rect(0, 100, 1080, 2140));
    auto& scaler = canvasObject().AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(1);

    // The way a safe-area layout fits a panel: anchors at the safe area's
    // fractions of the screen, no offsets.
    const Rect safe = Engine::Screen::safeArea();
    RectTransform& panel = static_cast<RectTransform&>(
        canvasObject().CreateChild("Safe", Engine::TypeOf<RectTransform>()).transform());
    panel.SetAnchorMin({safe.xMin() / 1080, safe.yMin() / 2340});
    panel.SetAnchorMax({safe.xMax() / 1080, safe.yMax() / 2340});
    // With a zero size delta the rectangle equals the area between its anchors. Those are
    // fractions of the canvas, so the scale of 2340 / 1920 cancels out.
    panel.SetSizeDelta(Vector2::zero);
    canvas().UpdateLayout();
    ExpectRect(ScreenRect(panel), {0, 100, 1080, 2140});
    // 100 / 2340 and, below, 2240 / 2340.
    EXPECT_NEAR(panel.anchorMin().y, 0.042735f, 1e-6f);
    EXPECT_NEAR(panel.anchorMax().y, 0.957265f, 1e-6f);

    // After the reset the safe area is the whole screen at its current size, which this test
    // changed to 1080 x 2340.
    Engine::Screen::ResetSafeArea();
    EXPECT_EQ(Engine::Screen::safeArea(), Rect(0, 0, 1080, 2340));
}

}  // namespace
