/*
 * Checks that the enabled rig with the highest priority places the main camera, and that noise on
 * a rig shakes what the camera shows while its transform stays put. Each test adds the camera
 * first, then rigs through AddRig, and has to tick the engine before looking, because the camera
 * takes up a rig's state during a frame. The shake is measured as the screen point of the world
 * origin.
 */
#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/CameraNoise.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/UI/Screen.h"
#include "RenderTest.h"

namespace {

using Engine::Vector3;

class VirtualCameraTest : public RenderingTests::RenderTest {
protected:
    // The noise keeps its initial gain, which the noise test expects to be 0, so a rig holds still
    // until a test raises it.
    Engine::VirtualCamera& AddRig(const Vector3& position, int priority) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Rig");
        object.transform().SetPosition(position);
        auto& rig = object.AddComponent<Engine::VirtualCamera>();
        rig.SetPriority(priority);
        object.AddComponent<Engine::CameraNoise>();
        return rig;
    }
};

TEST_F(VirtualCameraTest, TheLiveRigPlacesTheMainCamera) {
    Engine::Camera& camera = AddCamera({0, 0, -10});
    Engine::VirtualCamera& low = AddRig({1, 0, -10}, 5);
    Engine::VirtualCamera& high = AddRig({2, 0, -10}, 20);
    Tick();
    EXPECT_EQ(Engine::VirtualCamera::Live(), &high);
    EXPECT_EQ(camera.transform().position(), Vector3(2, 0, -10));
    high.SetEnabled(false);
    Tick();
    EXPECT_EQ(Engine::VirtualCamera::Live(), &low);
    EXPECT_EQ(camera.transform().position(), Vector3(1, 0, -10));
}

TEST_F(VirtualCameraTest, TheNoiseGainShakesTheViewRepeatably) {
    Engine::Camera& camera = AddCamera({0, 0, -10});
    Engine::CameraNoise* noise = AddRig({0, 0, -10}, 10).GetNoise();
    ASSERT_NE(noise, nullptr);
    const Vector3 still = camera.WorldToScreenPoint(Vector3::zero);
    Tick(5);
    EXPECT_EQ(camera.WorldToScreenPoint(Vector3::zero), still) << "a gain of 0 keeps the view still";

    noise->SetAmplitudeGain(1);
    Tick(5);
    const Vector3 shaken = camera.WorldToScreenPoint(Vector3::zero);
    EXPECT_NE(shaken, still);
    EXPECT_EQ(camera.transform().position(), Vector3(0, 0, -10)) << "the shake moves the view, not the transform";

    noise->SetAmplitudeGain(0);
    Tick();
    EXPECT_EQ(camera.WorldToScreenPoint(Vector3::zero), still);

    // The same frames in a new run shake the same.
    RestartEngine();
    // Screen points depend on the screen size, so both runs need the same one.
    Engine::Screen::SetSize(kWidth, kHeight);
    Engine::Camera& replay = AddCamera({0, 0, -10});
    AddRig({0, 0, -10}, 10).GetNoise()->SetAmplitudeGain(1);
    // Ten frames match the 5 still and 5 shaken ones above, so the shake may not depend on when
    // the gain was raised.
    Tick(10);
    EXPECT_EQ(replay.WorldToScreenPoint(Vector3::zero).x, shaken.x);
}

}  // namespace
