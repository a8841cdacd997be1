/*
 * Checks how a rectangle is anchored to the safe area, and when that layout is written again. The
 * helpers put a SafeAreaRect under a scaled canvas, with its settings on the canvas object if
 * wanted, and compare the anchors with pixel edges divided by the screen height. Further tests
 * change the safe area or the settings after placement, then use Tick or OnValidate to see which
 * of them causes a new fit.
 */
#include "UIScalingToolkit/SafeAreaRect.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "SafeAreaTest.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using SafeAreaTests::ExpectRect;

// Must equal the height set in the base fixture's constructor, since pixel edges are turned into
// anchors with it.
constexpr float kScreenHeight = 2340;

// A canvas scaled by 2, with or without shared settings, and the rectangle to fit.
class SafeAreaRectTest : public SafeAreaTests::SafeAreaTest {
protected:
    Engine::SceneObject& PlaceSafeRect(const std::string& settingsFields, const std::string& rectFields = "{}") {
        std::string root = R"({"type": "Engine.CanvasScaler", "fields": {"scaleFactor": 2}})";
        // An empty string leaves the settings component out altogether, while "{}" would add one
        // with its default values.
        if (!settingsFields.empty()) {
            root += R"(, {"type": "Kestrow.UIScalingToolkit.SafeAreaSettings", "fields": )" + settingsFields + "}";
        }
        return PlaceCanvas(root, R"({"type": "Kestrow.UIScalingToolkit.SafeAreaRect", "fields": )" + rectFields + "}");
    }

    // Takes the edges in pixels from the bottom of the screen. The horizontal anchors are expected
    // to span the full width in every case here.
    static void ExpectFitted(RectTransform& rect, float yMin, float yMax) {
        EXPECT_NEAR(rect.anchorMin().x, 0, 1e-6f);
        EXPECT_NEAR(rect.anchorMin().y, yMin / kScreenHeight, 1e-6f);
        EXPECT_NEAR(rect.anchorMax().x, 1, 1e-6f);
        EXPECT_NEAR(rect.anchorMax().y, yMax / kScreenHeight, 1e-6f);
    }
};

TEST_F(SafeAreaRectTest, TheRectangleCoversExactlyTheSafePartOfTheScreen) {
    Engine::SceneObject& canvas = PlaceSafeRect("");
    RectTransform& rect = SafeRect(canvas);
    // The safe area runs from 100 to 2240 pixels of 2340: 100 / 2340 = 0.042735 and 2240 / 2340 =
    // 0.957265.
    EXPECT_NEAR(rect.anchorMin().y, 0.042735f, 1e-6f);
    EXPECT_NEAR(rect.anchorMax().y, 0.957265f, 1e-6f);
    ExpectFitted(rect, 100, 2240);
    // The rectangle is placed with an offset of (5, 7) and a size of (30, 40). Both must be
    // zeroed, or it would not match its anchors exactly.
    EXPECT_EQ(rect.anchoredPosition(), Vector2::zero);
    EXPECT_EQ(rect.sizeDelta(), Vector2::zero);
    ExpectRect(ScreenRect(canvas, rect), kSafeArea, 0.01f);
}

TEST_F(SafeAreaRectTest, SettingsAndOverridesDecideTheEdges) {
    struct Case {
        const char* name;
        std::string settings;  // empty: no settings in the hierarchy
        std::string rect;
        float yMin, yMax;
    };
    // Starting from 100 and 2240, a top padding of 50 canvas units is 50 * 2 = 100 pixels and
    // gives 2140, while 50 pixels give 2190. An ignored bottom starts at 0, so a padding of 30
    // ends at 30. In the last row the component's own unset bottom flag replaces the shared one,
    // which brings back 100, yet the shared top padding still applies: 2240 - 50 = 2190.
    const Case cases[] = {
        {"no settings", "", "{}", 100, 2240},
        {"bottom ignored by the settings", R"({"_ignoreBottom": true})", "{}", 0, 2240},
        {"bottom ignored by the component alone", "", R"({"_overrideSettings": true, "_ignoreBottom": true})", 0, 2240},
        {"top padding in canvas units, canvas scaled by 2", R"({"_topPadding": 50})", "{}", 100, 2140},
        {"top padding in pixels", R"({"_topPadding": 50, "_topPaddingMode": "ScreenSpace"})", "{}", 100, 2190},
        {"bottom padding counted from the screen's bottom",
         R"({"_ignoreBottom": true, "_bottomPadding": 30, "_bottomPaddingMode": "ScreenSpace"})", "{}", 30, 2240},
        {"paddings skipped by the component", R"({"_topPadding": 50, "_bottomPadding": 30})",
         R"({"_ignoreTopPadding": true, "_ignoreBottomPadding": true})", 100, 2240},
        {"overriding keeps the shared paddings",
         R"({"_ignoreBottom": true, "_topPadding": 50, "_topPaddingMode": "ScreenSpace"})",
         R"({"_overrideSettings": true})", 100, 2190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFitted(SafeRect(PlaceSafeRect(c.settings, c.rect)), c.yMin, c.yMax);
    }
}

TEST_F(SafeAreaRectTest, TrackingEveryFrameWritesTheLayoutOnlyWhenTheSafeAreaChanges) {
    RectTransform& rect = SafeRect(PlaceSafeRect(R"({"_updateEveryFrame": true})"));
    rect.SetAnchorMin({0.3f, 0.3f});  // a layout written once more would undo this
    Tick(2);
    EXPECT_EQ(rect.anchorMin(), Vector2(0.3f, 0.3f)) << "the same safe area is not applied again";

    // A different safe area is what makes the next tick write again, which also replaces the
    // anchor set by hand.
    Engine::Screen::SetSafeArea({0, 0, 1080, 2200});
    Tick();
    ExpectFitted(rect, 0, 2200);
}

// The shared settings ask for tracking, but the component overrides them and leaves its own flag
// unset, so ticks do not pick up the new safe area.
TEST_F(SafeAreaRectTest, WithoutTrackingOnlyAChangeOfAuthoredValuesAppliesAgain) {
    Engine::SceneObject& canvas = PlaceSafeRect(R"({"_updateEveryFrame": true})", R"({"_overrideSettings": true})");
    RectTransform& rect = SafeRect(canvas);
    Engine::Screen::SetSafeArea({0, 0, 1080, 2200});
    Tick(2);
    ExpectFitted(rect, 100, 2240);

    // The component sits on the canvas's first child, not on the canvas itself.
    auto& component = *canvas.transform().GetChild(0).sceneObject().GetComponent<Kestrow::UIScalingToolkit::SafeAreaRect>();
    component.OnValidate();
    ExpectFitted(rect, 0, 2200);

    // The safe area is the same as at the previous OnValidate call, yet the anchors are restored:
    // validation applies the layout without the comparison that tracking makes.
    rect.SetAnchorMin({0.3f, 0.3f});
    component.OnValidate();
    ExpectFitted(rect, 0, 2200);
}

TEST_F(SafeAreaRectTest, SettingsAddedLaterAreFoundByTheNextUse) {
    Engine::SceneObject& canvas = PlaceSafeRect("");
    RectTransform& rect = SafeRect(canvas);
    // The settings object becomes a sibling of the rectangle, not its ancestor, so the search has
    // to reach beyond the parents. The safe area has not changed since placement, and one tick is
    // still enough to apply the ignored bottom.
    Place(R"({"name": "Settings", "components": [
        {"type": "Kestrow.UIScalingToolkit.SafeAreaSettings", "fields": {"_updateEveryFrame": true, "_ignoreBottom": true}}]})",
          &canvas);
    Tick();
    ExpectFitted(rect, 0, 2240);
}

// The "transform" key gives the object a plain Transform. Tracking is on and the safe area
// changes, so the ticks would move something if the component wrote a layout regardless.
TEST_F(SafeAreaRectTest, WithoutARectangleItReportsAndChangesNothing) {
    Engine::SceneObject& object = Place(R"({"name": "Plain", "transform": {"position": [1, 2, 3]},
        "components": [{"type": "Kestrow.UIScalingToolkit.SafeAreaRect", "fields": {"_overrideSettings": true, "_updateEveryFrame": true}}]})");
    Engine::Screen::SetSafeArea({0, 0, 1080, 2200});
    Tick(2);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "SafeAreaRect needs a RectTransform on its object"));
    EXPECT_EQ(object.transform().position(), Engine::Vector3(1, 2, 3));
}

}  // namespace
