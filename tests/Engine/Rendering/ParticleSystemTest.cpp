/*
 * Checks when a particle system counts as playing, emitting or finished, and when it reports that
 * it has stopped. Add builds a system beside a StopProbe on one object, and the probe counts the
 * callbacks. The tests then run simulated time in steps chosen around the particle lifetime of 0.5
 * seconds.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace RenderingTests {

class StopProbe : public Engine::ScriptedComponent {
public:
    // A count rather than a flag, so that a repeated callback shows up as well as a missing one.
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

}  // namespace RenderingTests

ENGINE_REGISTER_TYPE(RenderingTests::StopProbe, "RenderingTests.StopProbe").Base<Engine::ScriptedComponent>();

namespace {

using Engine::ParticleSystem;
using Engine::ParticleSystemStopAction;
using RenderingTests::StopProbe;

class ParticleSystemTest : public EngineTest {
protected:
    // A system on an object with a probe; `configure` runs before it wakes.
    template <class Configure>
    ParticleSystem& Add(Configure configure) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Effect");
        // The object stays inactive until its settings are in place, because activation starts the
        // system: a burst is already counted when Add returns, without a frame being run.
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        probe = &object.AddComponent<StopProbe>();
        system.SetStopAction(ParticleSystemStopAction::Callback);
        system.SetStartLifetime(0.5f);
        // Runs after the defaults above, so a test can override them, as the one with the None
        // action does.
        configure(system);
        object.SetActive(true);
        return system;
    }

    // Null until Add is called, and then the probe of the object added last.
    StopProbe* probe = nullptr;
};

TEST_F(ParticleSystemTest, StoppingCallsBackOnceTheLastParticleIsGone) {
    ParticleSystem& system = Add([](ParticleSystem& s) { s.SetRateOverTime(30); });
    RunFor(0.3f);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_GT(system.particleCount(), 0);
    system.Stop();
    EXPECT_FALSE(system.isEmitting());
    // Particles emitted just before Stop live for 0.5 seconds, so some remain after 0.4 seconds
    // and none after 0.6.
    RunFor(0.4f);
    EXPECT_TRUE(system.isPlaying()) << "particles still alive";
    EXPECT_EQ(probe->stops, 0);
    RunFor(0.2f);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_EQ(probe->stops, 1);
    RunFor(1);
    EXPECT_EQ(probe->stops, 1);
}

TEST_F(ParticleSystemTest, WithoutTheCallbackActionNothingIsCalled) {
    ParticleSystem& system = Add([](ParticleSystem& s) { s.SetStopAction(ParticleSystemStopAction::None); });
    system.Stop();
    RunFor(1);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(probe->stops, 0);
}

TEST_F(ParticleSystemTest, AOneShotStopsByItselfAndReplaysFromEmptyAfterClear) {
    ParticleSystem& system = Add([](ParticleSystem& s) {
        s.SetLooping(false);
        s.SetDuration(0.2f);
        s.SetRateOverTime(0);
        s.SetBurstCount(5);
    });
    EXPECT_EQ(system.particleCount(), 5);
    // At 0.3 seconds the duration of 0.2 is over but the burst's particles are still alive, so
    // there is no callback yet. At 0.6 they have expired.
    RunFor(0.3f);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_EQ(probe->stops, 0);
    RunFor(0.3f);
    EXPECT_EQ(probe->stops, 1);

    system.Play();
    Tick();
    system.Clear();
    // Play restarts a system only when it is no longer emitting. The cleared run therefore carries
    // on empty and still ends with its own callback, the second one.
    system.Play();  // still emitting: no second burst
    EXPECT_EQ(system.particleCount(), 0);
    RunFor(1);
    EXPECT_EQ(probe->stops, 2);
    system.Clear();
    system.Play();
    EXPECT_EQ(system.particleCount(), 5);
}

TEST_F(ParticleSystemTest, StopAndClearEndAtTheNextFrame) {
    ParticleSystem& system = Add([](ParticleSystem& s) { s.SetRateOverTime(50); });
    RunFor(0.2f);
    system.Stop();
    system.Clear();
    // With emission off and no particles left there is no lifetime to wait out, so one frame is
    // enough for the stop and its callback.
    Tick();
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(probe->stops, 1);
}

}  // namespace
