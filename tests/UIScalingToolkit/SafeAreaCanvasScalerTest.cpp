/*
 * Checks that the scaler enlarges the reference resolution by the share of the screen that is
 * safe, so the authored layout fits inside the safe area. The tests place a canvas from JSON and
 * read the results from its CanvasScaler and Canvas; the last one leaves the CanvasScaler out and
 * expects an error.
 */
#include "UIScalingToolkit/SafeAreaCanvasScaler.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Screen.h"
#include "SafeAreaTest.h"

namespace {

using Engine::CanvasScaler;

class SafeAreaCanvasScalerTest : public SafeAreaTests::SafeAreaTest {
protected:
    // Replaces the screen set by the base constructor, before any canvas is placed.
    SafeAreaCanvasScalerTest() {
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::SetSafeArea({54, 96, 972, 1728});  // 90 % of the width and of the height
    }
};

// No fields are authored, so the defaults apply: 1080 / 0.9 = 1200 and 1920 / 0.9 = 2133.33. With
// a match of 1 the height decides the scale, 1920 / 2133.33 = 0.9, and 0.9 * 1920 = 1728.
TEST_F(SafeAreaCanvasScalerTest, TheSafePartOfTheScreenGetsTheReferenceLayout) {
    Engine::SceneObject& canvas = PlaceCanvas(R"({"type": "Engine.CanvasScaler"},
        {"type": "Kestrow.UIScalingToolkit.SafeAreaCanvasScaler"})", "");
    const CanvasScaler& scaler = *canvas.GetComponent<CanvasScaler>();
    EXPECT_EQ(scaler.uiScaleMode(), Engine::CanvasScaleMode::ScaleWithScreenSize);
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), 1);
    EXPECT_NEAR(scaler.referenceResolution().x, 1200, 0.01f);
    EXPECT_NEAR(scaler.referenceResolution().y, 1920 / 0.9f, 0.01f);
    EXPECT_NEAR(canvas.GetComponent<Engine::Canvas>()->scaleFactor() * 1920, 1728, 0.01f)
        << "the 1920 reference units span the safe 1728 pixels";
}

// The same division applies to authored values: 720 / 0.9 = 800 and 1280 / 0.9 = 1422.22. The
// match value is passed on unchanged.
TEST_F(SafeAreaCanvasScalerTest, AuthoredResolutionAndMatchAreUsed) {
    Engine::SceneObject& canvas = PlaceCanvas(R"({"type": "Engine.CanvasScaler"},
        {"type": "Kestrow.UIScalingToolkit.SafeAreaCanvasScaler", "fields": {
            "_referenceResolution": [720, 1280], "_matchWidthOrHeight": 0.25}})", "");
    const CanvasScaler& scaler = *canvas.GetComponent<CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), 0.25f);
    EXPECT_NEAR(scaler.referenceResolution().x, 800, 0.01f);
    EXPECT_NEAR(scaler.referenceResolution().y, 1280 / 0.9f, 0.01f);
}

TEST_F(SafeAreaCanvasScalerTest, WithoutACanvasScalerItReports) {
    PlaceCanvas(R"({"type": "Kestrow.UIScalingToolkit.SafeAreaCanvasScaler"})", "");
    Tick();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "SafeAreaCanvasScaler needs a CanvasScaler on its object"));
}

}  // namespace
