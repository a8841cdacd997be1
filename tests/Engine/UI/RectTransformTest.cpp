/*
 * Checks where RectTransform puts a rectangle, given its anchors, pivot, anchored position and
 * size delta, and how that changes with a new parent, parent size or screen size. Expected values
 * are screen pixels from the lower left, read back through GetWorldCorners(). No scaler is used,
 * so a canvas unit is a pixel. Most checks follow a setter directly and so require it to take
 * effect at once; after a screen change the test runs UpdateLayout() first.
 */
#include <gtest/gtest.h>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/FieldInfo.h"
#include "Engine/Reflection/Type.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "UITest.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

class RectTransformTest : public UITests::UITest {
protected:
    // The cast is unchecked, so the object must have been created with a RectTransform, as the
    // CreateChild() calls here do by passing its type.
    RectTransform& RectOf(Engine::SceneObject& object) { return static_cast<RectTransform&>(object.transform()); }

    // The rectangle's corners in screen pixels.
    static Rect ScreenRect(const RectTransform& rect) {
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The size is the parent's size times (anchorMax - anchorMin), plus sizeDelta. The pivot lands at
// anchoredPosition from the point that the pivot's fractions mark between the two anchors.
struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in screen pixels; the parent covers (100, 200) to (500, 400)
};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangle) {
    // In the second case the pivot is the parent's centre (300, 300) plus (10, -20), or (310,
    // 280); taking off half of 100 x 50 gives (260, 255). In the margin case the size is 400 - 20
    // by 200 - 40, centred on (300, 300), so the corner is (110, 220).
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 275, 100, 50}},
        {"offset from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {260, 255, 100, 50}},
        {"lower-left corner, pivot there", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 10}, {105, 205, 20, 10}},
        {"upper-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}, {480, 390, 20, 10}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220, 380, 160}},
        {"stretched along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 370, 400, 30}},
    };
    Engine::SceneObject& parent = AddRect("Parent", 100, 200, 400, 200);
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new child per case keeps one case's values from leaking into the next.
        Engine::SceneObject& child = parent.CreateChild(c.what, Engine::TypeOf<RectTransform>());
        RectTransform& rect = RectOf(child);
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(ScreenRect(rect), c.expected);
    }
}

TEST_F(RectTransformTest, SettingTheWorldPositionPlacesThePivotAtAScreenPoint) {
    Engine::SceneObject& parent = AddRect("Parent", 100, 200, 400, 200);
    Engine::SceneObject& marker = parent.CreateChild("Marker", Engine::TypeOf<RectTransform>());
    RectTransform& rect = RectOf(marker);

    // The setter must translate the point back into anchoredPosition. If it changed the pose
    // alone, the next layout pass would move the marker back.
    rect.SetPosition(Vector3(320, 250, 0));
    EXPECT_EQ(rect.position(), Vector3(320, 250, 0));
    // The parent's centre is at (300, 300).
    EXPECT_EQ(rect.anchoredPosition(), Vector2(20, -50));
    // The marker keeps its default size of 100 x 100 and central pivot, so the corner lies 50
    // pixels left of and below (320, 250).
    ExpectRect(ScreenRect(rect), {270, 200, 100, 100});

    // A later layout pass keeps it there.
    canvas().UpdateLayout();
    EXPECT_EQ(rect.position(), Vector3(320, 250, 0));
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentChangesSize) {
    Engine::SceneObject& parent = AddRect("Parent", 0, 0, 400, 200);
    RectTransform& corner = RectOf(parent.CreateChild("Corner", Engine::TypeOf<RectTransform>()));
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetSizeDelta({20, 20});
    corner.SetAnchoredPosition({-10, -10});
    // The anchor is the parent's corner (400, 200). Adding (-10, -10) puts the centre at (390,
    // 190), and half the size of 20 leads to (380, 180).
    ExpectRect(ScreenRect(corner), {380, 180, 20, 20});

    // The parent grows by 200 x 100 with its lower-left corner in place, so the child shifts by
    // the same amount while its anchored position stays as it was.
    RectOf(parent).SetSizeDelta({600, 300});
    ExpectRect(ScreenRect(corner), {580, 280, 20, 20});
    EXPECT_EQ(corner.anchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, AScreenOfAnotherSizeMovesAnchoredElementsWithIt) {
    RectTransform& topRight = RectOf(canvasObject().CreateChild("TopRight", Engine::TypeOf<RectTransform>()));
    topRight.SetAnchorMin({1, 1});
    topRight.SetAnchorMax({1, 1});
    topRight.SetPivot({1, 1});
    topRight.SetSizeDelta({100, 100});
    ExpectRect(ScreenRect(topRight), {980, 1820, 100, 100});

    Engine::Screen::SetSize(720, 1280);
    canvas().UpdateLayout();
    // 720 - 100 and 1280 - 100: the element still touches the upper-right corner.
    ExpectRect(ScreenRect(topRight), {620, 1180, 100, 100});
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPoseOrTheLayoutAsAsked) {
    Engine::SceneObject& left = AddRect("Left", 0, 0, 200, 200);
    Engine::SceneObject& right = AddRect("Right", 500, 0, 200, 200);
    RectTransform& item = RectOf(left.CreateChild("Item", Engine::TypeOf<RectTransform>()));
    item.SetSizeDelta({50, 50});
    ExpectRect(ScreenRect(item), {75, 75, 50, 50});

    // Passing true keeps the place on screen and recomputes the layout value: the item's centre is
    // (100, 100) and that of Right is (600, 100), hence -500.
    item.SetParent(&right.transform(), true);
    ExpectRect(ScreenRect(item), {75, 75, 50, 50});
    EXPECT_EQ(item.anchoredPosition(), Vector2(-500, 0));

    // Passing false does the opposite: the anchored position of -500 is kept and the item moves on
    // screen with its parent.
    item.SetParent(&left.transform(), false);
    EXPECT_EQ(item.anchoredPosition(), Vector2(-500, 0));
    item.SetAnchoredPosition(Vector2::zero);
    item.SetParent(&right.transform(), false);
    // Centred in Right at (600, 100), less half of 50 x 50.
    ExpectRect(ScreenRect(item), {575, 75, 50, 50});
}

TEST_F(RectTransformTest, ACopiedTemplateIsLaidOutFromItsAuthoredValuesUnderItsNewParent) {
    // As content builds templates: fields written directly, nothing laid out.
    auto& templ = engine().CreateAsset<Engine::ObjectTemplate>("Badge");
    Engine::SceneObject& root = templ.CreateRoot("Badge", Engine::TypeOf<RectTransform>());
    const Engine::Type& type = Engine::TypeOf<RectTransform>();
    // Set() writes the stored value without going through SetAnchorMin(), so the copy must work
    // out its pose from these fields when it is instantiated.
    type.FindField("anchorMin")->Set(root.transform(), Vector2(1, 0));
    type.FindField("anchorMax")->Set(root.transform(), Vector2(1, 0));
    type.FindField("pivot")->Set(root.transform(), Vector2(1, 0));
    type.FindField("anchoredPosition")->Set(root.transform(), Vector2(-20, 30));
    type.FindField("sizeDelta")->Set(root.transform(), Vector2(60, 40));
    Engine::SceneObject& label = root.CreateChild("Label", Engine::TypeOf<RectTransform>());
    type.FindField("anchorMin")->Set(label.transform(), Vector2(0, 0));
    type.FindField("anchorMax")->Set(label.transform(), Vector2(1, 1));
    type.FindField("sizeDelta")->Set(label.transform(), Vector2(-10, -10));

    Engine::SceneObject& parent = AddRect("Panel", 100, 100, 400, 400);
    Engine::SceneObject& copy = Engine::Instantiate(templ, &parent.transform());
    // Anchors and pivot are at the lower right. The panel's corner there is (500, 100); adding
    // (-20, 30) puts the pivot at (480, 130), and the width of 60 extends left to 420.
    ExpectRect(ScreenRect(RectOf(copy)), {420, 130, 60, 40});
    // The label stretches over the badge less 10 in each direction, which leaves 5 on every side:
    // 50 x 30 at (425, 135).
    ExpectRect(ScreenRect(RectOf(copy.transform().GetChild(0).sceneObject())), {425, 135, 50, 30});
}

}  // namespace
