/*
 * Drives a camera shake frame by frame and reads the gain it leaves on the camera's noise
 * component. Each test builds a stopped shake, sets its authored fields, starts it and then ticks
 * the engine, checking both the gain and whether the shake has disabled itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Effects/CameraShake.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/CameraNoise.h"
#include "Engine/Rendering/FloatCurve.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Spawning/Support/AuthoredFields.h"
#include "Support/EngineTest.h"

namespace {

using Kestrow::Effects::CameraShake;
using SpawningTests::SetAuthored;

// The camera and its noise share one object, while shakes live on others. A shake is given just
// the camera and has to reach the noise through it.
class CameraShakeTest : public EngineTest {
protected:
    CameraShakeTest() {
        Engine::SceneObject& rig = Engine::SceneObject::Create("Rig");
        camera = &rig.AddComponent<Engine::VirtualCamera>();
        noise = &rig.AddComponent<Engine::CameraNoise>();
    }

    // A shake, disabled until activated, of the rig's camera.
    CameraShake& MakeShake(bool construct = true) {
        // The object stays inactive during setup, so the camera is in place before it becomes
        // active. The component is disabled as well, so that activating the object does not start
        // the shake.
        Engine::SceneObject& object = Engine::SceneObject::Create("Shake");
        object.SetActive(false);
        auto& shake = object.AddComponent<CameraShake>();
        shake.SetEnabled(false);
        if (construct) shake.Construct(camera);
        object.SetActive(true);
        return shake;
    }

    Engine::VirtualCamera* camera = nullptr;
    Engine::CameraNoise* noise = nullptr;
};

TEST_F(CameraShakeTest, FadesFromFullGainToNothingOverItsDurationThenStops) {
    CameraShake& shake = MakeShake();
    SetAuthored(shake, "_amplitudeGain", 2.0f);
    shake.Activate();
    EXPECT_TRUE(shake.enabled());
    // Checked before any tick, so activation itself must apply the starting gain.
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 2);

    // The default fade takes about 60 frames: after 30 the gain of 2 is down to 1, after 59 the
    // shake is still on, and by 64 it has stopped.
    Tick(30);
    EXPECT_NEAR(noise->amplitudeGain(), 1, 1e-3f) << "half way";
    Tick(29);
    EXPECT_TRUE(shake.enabled());
    Tick(5);  // frame time adds up with rounding errors: give the end a few frames
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 0) << "the last update is at the curve's end";
    EXPECT_FALSE(shake.enabled());
    noise->SetAmplitudeGain(5);
    Tick();
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 5) << "a stopped shake leaves the gain alone";
}

TEST_F(CameraShakeTest, FollowsItsCurveAndRestartsOnANewActivation) {
    CameraShake& shake = MakeShake();
    SetAuthored(shake, "_duration", 0.5f);
    // A flat curve makes the expected gain the same at every moment of the shake.
    SetAuthored(shake, "_amplitudeOverTime", Engine::FloatCurve::Constant(0, 1, 0.25f));
    shake.Activate();
    Tick(20);
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 0.25f);
    // Without a restart, 20 + 20 frames would exceed the half second, which lasts about 30.
    shake.Activate();
    Tick(20);
    EXPECT_TRUE(shake.enabled()) << "restarted: 20 frames of a new half second";
    Tick(10);
    EXPECT_FALSE(shake.enabled());
}

TEST_F(CameraShakeTest, EnabledWithoutActivationItSetsTheEndGainInItsFirstFrameAndStops) {
    CameraShake& shake = MakeShake();
    // A non-zero start shows that the 0 below was written by the shake.
    noise->SetAmplitudeGain(3);
    shake.SetEnabled(true);
    Tick();
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 0);
    EXPECT_FALSE(shake.enabled());
}

TEST_F(CameraShakeTest, AShakeWithoutDurationEndsAtOnce) {
    CameraShake& shake = MakeShake();
    SetAuthored(shake, "_duration", 0.0f);
    shake.Activate();
    // The end gain is due at once, but the shake switches itself off only in the next frame.
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 0);
    Tick();
    EXPECT_FALSE(shake.enabled());
}

TEST_F(CameraShakeTest, WithoutNoiseItLogsAndDoesNothing) {
    // Skips Construct, so this shake has no camera and the rig's noise must stay untouched.
    CameraShake& shake = MakeShake(false);
    shake.Activate();
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Error, "Shake (Kestrow.Effects.CameraShake) has no camera noise to shake."));
    // Runs past the default fade of about 60 frames.
    Tick(70);
    EXPECT_FALSE(shake.enabled());
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 0);
    EXPECT_THROW(shake.Construct(nullptr), std::invalid_argument);
}

}  // namespace
