/*
 * Records what the clock reads inside component hooks and compares it with hand-computed frame
 * times. A frame's time is cut into fixed steps of 0.02 s, with the remainder kept for later
 * frames, and the time scale shrinks game time before that happens. Coroutines waiting on game
 * time and on real time show the two clocks drifting apart.
 */
#include "Engine/Core/Time.h"

#include <gtest/gtest.h>

#include "Engine/Core/Routine.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace CoreTests {

// Notes what the clock reads in each phase of a frame.
class ClockReader : public Engine::ScriptedComponent {
public:
    std::vector<float> fixedTimes, fixedDeltas, updateTimes, updateDeltas;
    void FixedUpdate() override {
        fixedTimes.push_back(Engine::Time::time());
        fixedDeltas.push_back(Engine::Time::deltaTime());
    }
    void Update() override {
        updateTimes.push_back(Engine::Time::time());
        updateDeltas.push_back(Engine::Time::deltaTime());
    }
};

}  // namespace CoreTests

ENGINE_REGISTER_TYPE(CoreTests::ClockReader, "CoreTests.ClockReader").Base<Engine::ScriptedComponent>();

namespace {

using TimeTest = EngineTest;

TEST_F(TimeTest, TheFixedPhaseReadsTheFixedClock) {
    auto& reader = Engine::SceneObject::Create("Reader").AddComponent<CoreTests::ClockReader>();
    engine().Tick(0.05f);  // two fixed steps of 0.02 s, 0.01 s left over
    ASSERT_EQ(reader.fixedTimes.size(), 2u);
    EXPECT_FLOAT_EQ(reader.fixedTimes[0], 0.02f);
    EXPECT_FLOAT_EQ(reader.fixedTimes[1], 0.04f);
    EXPECT_FLOAT_EQ(reader.fixedDeltas[1], 0.02f);
    EXPECT_FLOAT_EQ(reader.updateTimes[0], 0.05f);
    EXPECT_FLOAT_EQ(reader.updateDeltas[0], 0.05f);
    engine().Tick(0.01f);
    // The 0.01 s left over and the new 0.01 s make one more full step of 0.02 s.
    EXPECT_EQ(reader.fixedTimes.size(), 3u) << "the remainder carries over to the next frame";
    EXPECT_EQ(Engine::Time::frameCount(), 2);
}

TEST_F(TimeTest, TimeScaleSlowsGameTimeAndItsWaitsButNotRealTime) {
    auto& reader = Engine::SceneObject::Create("Reader").AddComponent<CoreTests::ClockReader>();
    bool gameWaitOver = false;
    bool realWaitOver = false;
    // A coroutine lambda reads its captures from the lambda object, not from its own frame, so
    // both lambdas are named locals that outlive the waits.
    auto waitGame = [&]() -> Engine::Routine {
        co_await Engine::WaitForSeconds{0.5f};
        gameWaitOver = true;
    };
    auto waitReal = [&]() -> Engine::Routine {
        co_await Engine::WaitForSecondsRealtime{0.5f};
        realWaitOver = true;
    };
    reader.StartCoroutine(waitGame());
    reader.StartCoroutine(waitReal());
    Engine::Time::SetTimeScale(0.5f);
    RunFor(0.6f);
    EXPECT_TRUE(realWaitOver);
    EXPECT_FALSE(gameWaitOver);
    // At half speed 0.6 s of real time is 0.3 s of game time: past the real wait of 0.5 s, short
    // of the game one.
    EXPECT_NEAR(Engine::Time::time(), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(Engine::Time::unscaledDeltaTime(), kFrame);
    EXPECT_FLOAT_EQ(reader.updateDeltas.back(), kFrame / 2);
    // 0.3 s of game time holds 15 steps of 0.02 s.
    EXPECT_EQ(reader.fixedTimes.size(), 15u) << "fixed steps follow game time";
    RunFor(0.45f);
    // In total 1.05 s of real time gives 0.525 s of game time, just past the wait.
    EXPECT_TRUE(gameWaitOver);
}

}  // namespace
