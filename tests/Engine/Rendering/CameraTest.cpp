/*
 * Checks the camera's mapping between world and screen in both directions, for perspective and
 * orthographic projection. Screen points are in pixels with the origin at the bottom left, and
 * their z is the distance from the camera along its view direction, which is what lets a point be
 * turned back into a world position. The remaining tests cover picking rays, the choice of the
 * main camera and the view shake.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/Camera.h"
#include "RenderTest.h"

namespace {

using Engine::Vector3;
using CameraTest = RenderingTests::RenderTest;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, PerspectiveProjectionMapsTheFrustumOntoTheScreen) {
    Engine::Camera& camera = AddCamera({0, 0, -10});
    // Half of the 60 degree angle lies above the view axis, so at distance 10 the visible half
    // height is 10 * tan(30°), about 5.77.
    const float halfHeight = 10 * std::tan(30 * Engine::Mathf::Deg2Rad);  // fieldOfView 60 at distance 10
    const float halfWidth = halfHeight * kWidth / kHeight;
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    const Case cases[] = {
        {{0, 0, 0}, {kWidth / 2.0f, kHeight / 2.0f, 10}},
        {{0, halfHeight, 0}, {kWidth / 2.0f, kHeight, 10}},
        {{-halfWidth, -halfHeight, 0}, {0, 0, 10}},
        {{halfWidth, 0, 0}, {kWidth, kHeight / 2.0f, 10}},
        {{0, halfHeight, 10}, {kWidth / 2.0f, kHeight * 0.75f, 20}},  // twice as far: half as high
    };
    for (const Case& c : cases) ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
}

TEST_F(CameraTest, OrthographicProjectionIgnoresDistance) {
    Engine::Camera& camera = AddCamera({0, 0, -10}, {}, true);
    camera.SetOrthographicSize(5);
    // The orthographic size is half the visible height, so y = 5 is the top edge at any depth.
    // Only z changes: 3 - (-10) = 13 here and 40 in the next check.
    ExpectNear(camera.WorldToScreenPoint({0, 5, 3}), {kWidth / 2.0f, kHeight, 13});
    ExpectNear(camera.WorldToScreenPoint({0, 5, 30}), {kWidth / 2.0f, kHeight, 40});
    // -3.75 is the left edge, as half the width is 5 times the aspect ratio of 3 to 4. A fixture
    // with another aspect ratio would need another number.
    ExpectNear(camera.WorldToScreenPoint({-3.75f, -5, 0}), {0, 0, 10});
}

TEST_F(CameraTest, ScreenToWorldPointUndoesWorldToScreenPointForTurnedCameras) {
    for (const bool orthographic : {false, true}) {
        // Turned about all three axes and moved off the origin, so a wrong order of rotations or a
        // missing translation cannot cancel out.
        Engine::Camera& camera = AddCamera({1, 2, -8}, {10, 30, 5}, orthographic);
        for (const Vector3& world : {Vector3{0, 0, 0}, Vector3{3, -1, 4}, Vector3{-2, 5, 1}}) {
            const Vector3 screen = camera.WorldToScreenPoint(world);
            ExpectNear(camera.ScreenToWorldPoint(screen), world);
        }
        Engine::DestroyImmediate(camera.sceneObject());
    }
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughTheWorldPoint) {
    for (const bool orthographic : {false, true}) {
        Engine::Camera& camera = AddCamera({1, 2, -8}, {10, 30, 5}, orthographic);
        const Vector3 forward = camera.transform().forward();
        const Vector3 target{2, 1, 3};
        const Engine::Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(target));
        // Measures depth along the view direction, not distance from the camera: away from the
        // screen's centre a point on the near plane is farther from the camera than nearClipPlane.
        EXPECT_NEAR(Vector3::Dot(ray.origin - camera.transform().position(), forward), camera.nearClipPlane(), 1e-3f);
        const Vector3 toTarget = target - ray.origin;
        // With a direction of length one, this is how far along the ray the point nearest to the
        // target lies. If the ray passes through the target, that point is the target.
        const float along = Vector3::Dot(toTarget, ray.direction);
        ExpectNear(ray.origin + ray.direction * along, target);
        if (orthographic) ExpectNear(ray.direction, forward);
        Engine::DestroyImmediate(camera.sceneObject());
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Engine::Camera::main(), nullptr);
    // Created without AddCamera and so without the tag: an enabled camera alone does not become
    // main.
    Engine::SceneObject::Create("Untagged").AddComponent<Engine::Camera>();
    EXPECT_EQ(Engine::Camera::main(), nullptr);
    Engine::Camera& first = AddCamera({0, 0, -10});
    Engine::Camera& second = AddCamera({0, 0, -5});
    EXPECT_EQ(Engine::Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Engine::Camera::main(), &second);
    // Deactivating the whole object must count just like disabling the component, as done with the
    // first camera.
    second.sceneObject().SetActive(false);
    EXPECT_EQ(Engine::Camera::main(), nullptr);
}

TEST_F(CameraTest, ViewShakeMovesWhatTheCameraSees) {
    Engine::Camera& camera = AddCamera({0, 0, -10}, {}, true);
    camera.SetViewShake({1, 0, 0}, Engine::Quaternion::identity);
    // Relies on an orthographic size of 5, which makes the view 10 units high. Shifting the view
    // one unit to the right moves the world's origin left by this many pixels.
    const float pixelsPerUnit = kHeight / 10.0f;
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {kWidth / 2.0f - pixelsPerUnit, kHeight / 2.0f, 10});
    // The inverse mapping has to include the shake too, or picking would miss what is seen.
    ExpectNear(camera.ScreenToWorldPoint({kWidth / 2.0f, kHeight / 2.0f, 10}), {1, 0, 0});
}

}  // namespace
