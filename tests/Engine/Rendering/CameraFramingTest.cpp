/*
 * CameraFraming has to place a camera so that a given rectangle fills the part of the screen left
 * over by margins and safe area. The tests project the rectangle's corners back onto the screen
 * and compare them with the target region, for several screen shapes and both projections. Screen
 * size and safe area are global, so they are set before measuring.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/CameraFraming.h"
#include "Engine/UI/Screen.h"
#include "RenderTest.h"

namespace {

using Engine::Vector3;
using CameraFramingTest = RenderingTests::RenderTest;

struct ScreenPoints {
    float left, right, bottom, top;
};

// Where the rectangle's corners land on the screen.
ScreenPoints Corners(const Engine::Camera& camera, const Vector3& center, float width, float height) {
    // Two opposite corners are enough because the rectangle is parallel to the x and y axes and
    // the cameras here are not turned.
    const Vector3 low = camera.WorldToScreenPoint(center - Vector3{width / 2, height / 2, 0});
    const Vector3 high = camera.WorldToScreenPoint(center + Vector3{width / 2, height / 2, 0});
    return {low.x, high.x, low.y, high.y};
}

TEST_F(CameraFramingTest, TheRectangleFillsTheRegionLeftByTheMarginsAlongItsTighterSide) {
    struct Case {
        const char* name;
        int width, height;
        Engine::Rect safeArea;  // empty: the whole screen
        bool orthographic;
    };
    const Case cases[] = {
        {"tall portrait: the width fits exactly", 540, 1170, {}, false},
        {"landscape: the height fits exactly", 1280, 720, {}, false},
        {"a safe area cut at the top and on the left", 540, 960, {40, 0, 500, 900}, false},
        {"orthographic", 768, 1024, {}, true},
    };
    const Vector3 center{1, 5, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Screen::SetSize(c.width, c.height);
        if (c.safeArea.width > 0) {
            Engine::Screen::SetSafeArea(c.safeArea);
        } else {
            Engine::Screen::ResetSafeArea();
        }
        Engine::Camera& camera = AddCamera({0, 0, -10}, {}, c.orthographic);
        auto& framing = camera.sceneObject().AddComponent<Engine::CameraFraming>();
        framing.SetArea(center, {14, 16});
        framing.SetMargins(0.2f, 0.1f, 0.05f);

        // No frame is ticked before measuring, so the framing must not depend on a later update to
        // take effect.
        const Engine::Rect region = framing.TargetRegion();
        const ScreenPoints seen = Corners(camera, center, 14, 16);
        EXPECT_GE(seen.left, region.xMin() - 0.5f);
        EXPECT_LE(seen.right, region.xMax() + 0.5f);
        EXPECT_GE(seen.bottom, region.yMin() - 0.5f);
        EXPECT_LE(seen.top, region.yMax() + 0.5f);
        // The sums of opposite edges are twice the centres, so a tolerance of 0.5 allows the
        // centre to be off by a quarter of a pixel.
        EXPECT_NEAR(seen.left + seen.right, region.xMin() + region.xMax(), 0.5f) << "centred across";
        EXPECT_NEAR(seen.bottom + seen.top, region.yMin() + region.yMax(), 0.5f) << "centred up and down";
        // The larger ratio belongs to the side that limits the size. A rectangle seen as 400 by
        // 457 in a region of 400 by 800 gives 1 and 0.57, so the fill is 1. A camera too far away
        // would pass the bounds checks above but fail here.
        const float fill = std::max((seen.right - seen.left) / region.width, (seen.top - seen.bottom) / region.height);
        EXPECT_NEAR(fill, 1, 1e-3f) << "the tighter side touches the region";
        Engine::DestroyImmediate(camera.sceneObject());
    }
    // The safe area would otherwise stay in force for tests that run later in the same process.
    Engine::Screen::ResetSafeArea();
}

TEST_F(CameraFramingTest, TheCameraIsFramedAgainWhenTheScreenChangesShape) {
    Engine::Camera& camera = AddCamera({0, 0, -10});
    auto& framing = camera.sceneObject().AddComponent<Engine::CameraFraming>();
    framing.SetArea({0, 0, 0}, {10, 10});
    Engine::Screen::SetSize(1000, 500);
    Tick();
    // On a wide screen the height limits the square, so its top edge lands on the screen's top at
    // 500. After the change to 500 by 1000 the width limits it, and its sides land on 0 and 500.
    EXPECT_NEAR(Corners(camera, {}, 10, 10).top, 500, 0.5f);
    Engine::Screen::SetSize(500, 1000);
    Tick();
    const ScreenPoints seen = Corners(camera, {}, 10, 10);
    EXPECT_NEAR(seen.left, 0, 0.5f);
    EXPECT_NEAR(seen.right, 500, 0.5f);
}

}  // namespace
