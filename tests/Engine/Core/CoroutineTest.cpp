/*
 * Checks how routines started on a component run, wait, nest and end. Runner holds the routines;
 * they leave their traces in its steps or in counters that the test passes in by pointer. A
 * routine runs inside StartCoroutine up to its first wait, and the test then moves time on with
 * Tick or RunFor and compares the traces. Where a routine should be over, RunningCount must be
 * back at zero, so nothing lingers in the scheduler.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace CoreTests {

class Runner : public Engine::ScriptedComponent {
public:
    std::vector<std::string> steps;

    Engine::Routine Inner() {
        steps.push_back("inner start");
        co_await Engine::WaitForSeconds{0.5f};
        steps.push_back("inner end");
    }

    Engine::Routine Outer() {
        steps.push_back("outer start");
        co_await Engine::NextFrame{};
        steps.push_back("outer frame " + std::to_string(Engine::Time::frameCount()));
        // Inner begins within the same frame, without a wait of its own, and Outer goes on once
        // Inner has ended.
        co_await Inner();
        steps.push_back("outer end");
    }

    // Has no end of its own, so it runs until something stops it. The counter must outlive the
    // routine. Counting comes before the wait, so the start itself already adds one.
    Engine::Routine Counting(int* counter) {
        for (;;) {
            ++*counter;
            co_await Engine::NextFrame{};
        }
    }

    // Awaits itself `depth` levels deep; the innermost level waits a frame
    // first when `wait` is set, so that the whole chain ends from a resume.
    Engine::Routine Nested(int depth, bool wait, int* ended) {
        if (depth > 0) {
            co_await Nested(depth - 1, wait, ended);
        } else if (wait) {
            co_await Engine::NextFrame{};
        }
        // Reached by the innermost level first and then outwards, once per level: a depth of 2
        // adds 3.
        ++*ended;
    }

    Engine::Routine Failing() {
        co_await Engine::NextFrame{};
        throw std::runtime_error("routine broke");
    }
};

}  // namespace CoreTests

ENGINE_REGISTER_TYPE(CoreTests::Runner, "CoreTests.Runner").Base<Engine::ScriptedComponent>();

namespace {

using CoroutineTest = EngineTest;
using Strings = std::vector<std::string>;

TEST_F(CoroutineTest, RunsAtOnceThenWaitsFramesSecondsAndNestedRoutines) {
    auto& runner = Engine::SceneObject::Create("Runner").AddComponent<CoreTests::Runner>();
    runner.StartCoroutine(runner.Outer());
    EXPECT_EQ(runner.steps, (Strings{"outer start"}));
    Tick();
    EXPECT_EQ(runner.steps, (Strings{"outer start", "outer frame 1", "inner start"}));
    // 0.45 s falls short of Inner's 0.5 s wait, so there are still three steps. The next 0.1 s
    // makes about 0.55 s and lets both routines end.
    RunFor(0.45f);
    EXPECT_EQ(runner.steps.size(), 3u);
    RunFor(0.1f);
    EXPECT_EQ(runner.steps, (Strings{"outer start", "outer frame 1", "inner start", "inner end", "outer end"}));
    EXPECT_EQ(engine().coroutines().RunningCount(), 0u);
}

TEST_F(CoroutineTest, RoutinesAwaitEachOtherDeeperThanTheNativeStackCouldNest) {
    // Each level would take a native stack frame if one routine resumed the
    // next itself; the scheduler resumes them one after another instead.
    constexpr int Depth = 200000;
    auto& runner = Engine::SceneObject::Create("Runner").AddComponent<CoreTests::Runner>();
    for (const bool wait : {false, true}) {
        int ended = 0;
        runner.StartCoroutine(runner.Nested(Depth, wait, &ended));
        // Without the wait the whole chain ends inside StartCoroutine, giving 200001 levels for a
        // depth of 200000. With it nothing has ended until the next Tick resumes the innermost
        // level.
        EXPECT_EQ(ended, wait ? 0 : Depth + 1);
        Tick();
        EXPECT_EQ(ended, Depth + 1);
        EXPECT_EQ(engine().coroutines().RunningCount(), 0u);
    }
}

TEST_F(CoroutineTest, DisablingTheComponentStopsItsRoutines) {
    auto& runner = Engine::SceneObject::Create("Runner").AddComponent<CoreTests::Runner>();
    int counter = 0;
    runner.StartCoroutine(runner.Counting(&counter));
    Tick(3);
    // One count from the start and one from each of three frames.
    EXPECT_EQ(counter, 4);
    runner.SetEnabled(false);
    Tick(3);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(engine().coroutines().RunningCount(), 0u);
    runner.SetEnabled(true);
    Tick(3);
    EXPECT_EQ(counter, 4) << "a stopped routine does not come back";
}

TEST_F(CoroutineTest, DestroyingTheObjectStopsItsRoutines) {
    auto& runner = Engine::SceneObject::Create("Runner").AddComponent<CoreTests::Runner>();
    int counter = 0;
    runner.StartCoroutine(runner.Counting(&counter));
    Engine::Destroy(runner.sceneObject());
    Tick(3);
    // One count from the start and one from the first frame; the other two frames add nothing.
    EXPECT_EQ(counter, 2) << "it runs in the frame of the destroy request, not after";
    EXPECT_EQ(engine().coroutines().RunningCount(), 0u);
}

TEST_F(CoroutineTest, AnErrorInARoutineIsLoggedAndEndsIt) {
    auto& runner = Engine::SceneObject::Create("Runner").AddComponent<CoreTests::Runner>();
    runner.StartCoroutine(runner.Failing());
    Tick(2);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "routine broke"));
    EXPECT_EQ(engine().coroutines().RunningCount(), 0u);
}

TEST_F(CoroutineTest, WaitUntilResumesInTheFirstFrameItsConditionHolds) {
    auto& runner = Engine::SceneObject::Create("Runner").AddComponent<CoreTests::Runner>();
    bool open = false;
    bool passed = false;
    // The closure has a name because the routine reaches the captures through it after each wait.
    // A temporary closure would be gone by the time the routine resumed.
    auto gate = [&]() -> Engine::Routine {
        co_await Engine::WaitUntil{[&] { return open; }};
        passed = true;
    };
    runner.StartCoroutine(gate());
    Tick(3);
    EXPECT_FALSE(passed);
    // Changing the flag resumes nothing by itself; the condition is looked at again in the next
    // frame.
    open = true;
    Tick();
    EXPECT_TRUE(passed);
}

}  // namespace
