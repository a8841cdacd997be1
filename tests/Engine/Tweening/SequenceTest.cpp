/*
 * Builds timelines out of tweens, intervals and callbacks, lets engine time run, and compares the
 * driven values with those worked out by hand. Most targets are plain floats driven by Linear, so
 * a value equals the played fraction of its tween; the others are a colour and transforms. A
 * sequence has to be put together before the first tick after its creation, since it refuses
 * additions once it plays. The tests also cover looping, killing, lost targets and refused
 * arguments.
 */
#include "Engine/Tweening/Sequence.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/TweenManager.h"
#include "Engine/Tweening/Tweening.h"
#include "Support/EngineTest.h"

namespace {

namespace Tweening = Engine::Tweening;
using Engine::Color;
using Engine::Vector3;
using Kestrow::Easing::Ease;
using Tweening::LoopType;

class SequenceTest : public EngineTest {
protected:
    Engine::Transform& transform = Engine::SceneObject::Create("Target").transform();

    // The lambdas hold a reference to the float, so it must outlive the tween. With a linear ease
    // and an end of 1, the value reads directly as the fraction of the duration played.
    static Tweening::Tween Linear(float& value, float end, float duration) {
        return Tweening::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    std::size_t Playing() { return engine().GetSubsystem<Tweening::TweenManager>().PlayingCount(); }
};

void ExpectColorNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

TEST_F(SequenceTest, ScalesUpThenDownWithAJoinedColourTweenReachingEachValueOnTime) {
    const Color base = Color::white;
    const Color highlight{1, 0.5f, 0, 1};
    Color color = base;
    // No ease is set, so the colour follows the default OutQuad like the scale tweens, and one
    // progress figure can describe both.
    const auto colorTo = [&color](const Color& end) {
        return Tweening::To<Color>([&color] { return color; }, [&color](Color c) { color = c; }, end, 0.5f);
    };
    bool completed = false;
    // Join starts a tween together with the one appended before it. The wait fills 0 to 0.2 s, the
    // way up with the highlight 0.2 to 0.7 s, and the way down with the base colour 0.7 to 1.2 s.
    const Tweening::Sequence pulse = Tweening::CreateSequence()
                                         .AppendInterval(0.2f)
                                         .Append(Tweening::ScaleTo(transform, 1.5f, 0.5f))
                                         .Join(colorTo(highlight))
                                         .Append(Tweening::ScaleTo(transform, 1.0f, 0.5f))
                                         .Join(colorTo(base))
                                         .OnComplete([&] { completed = true; });
    EXPECT_FLOAT_EQ(pulse.Duration(), 1.2f);

    struct Step {
        float until;
        float scale;
        float progress;  // of the colour, from base towards the highlight
    };
    // The scale is 1 + 0.5 * progress. At 0.45 s the way up has played 0.25 of 0.5 s, giving 0.75
    // and so 1.375. At 0.95 s the way down is equally far, which leaves 0.25 and so 1.125.
    const std::vector<Step> steps = {
        {0.10f, 1.0f, 0.0f},    // waiting
        {0.45f, 1.375f, 0.75f}, // halfway up: OutQuad(0.5) = 0.75
        {0.70f, 1.5f, 1.0f},    // at the top
        {0.95f, 1.125f, 0.25f}, // halfway down
        {1.20f, 1.0f, 0.0f},    // back
    };
    float now = 0;
    for (const Step& step : steps) {
        // RunFor takes a length of time while the steps hold absolute times, so only the
        // difference is run.
        RunFor(step.until - now);
        now = step.until;
        EXPECT_NEAR(transform.localScale().x, step.scale, 1e-3f) << "at " << now;
        EXPECT_NEAR(transform.localScale().z, step.scale, 1e-3f) << "at " << now;
        ExpectColorNear(color, Color::LerpUnclamped(base, highlight, step.progress));
    }
    EXPECT_TRUE(completed);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(SequenceTest, AnEndlessSequenceWithAnIdStopsWhenKilledByThatId) {
    int owner = 0;
    int loops = 0;
    const Tweening::Tween move = Tweening::LocalMoveX(transform, 5, 0.5f);
    const Tweening::Sequence loop = Tweening::CreateSequence()
                                        .AppendCallback([&] { ++loops; })
                                        .Append(move)
                                        .SetLoops(-1)
                                        .SetId(&owner);
    RunFor(1.6f);
    EXPECT_EQ(loops, 4) << "loops began at 0, 0.5, 1 and 1.5 s";
    // The count is 1 because the id belongs to the sequence; the nested move ends with it but is
    // not counted.
    EXPECT_EQ(Tweening::Kill(&owner), 1);
    EXPECT_FALSE(loop.IsActive());
    EXPECT_FALSE(move.IsActive()) << "its tween ends with it";
    const float stopped = transform.localPosition().x;
    RunFor(1);
    EXPECT_EQ(loops, 4);
    EXPECT_EQ(transform.localPosition().x, stopped);
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(SequenceTest, CallbacksRunOncePerLoopEvenWhenAFrameSpansSeveralLoops) {
    struct Case {
        float interval;
        float frame;
    };
    // In the second case a loop lasts 0.05 s and a frame 0.1 s, so one frame spans two whole loops
    // and still owes each callback one call per loop.
    for (const Case c : {Case{0.25f, kFrame}, Case{0.025f, 0.1f}}) {
        // A fresh engine keeps the sequence of the previous case from running on into this one.
        RestartEngine();
        std::vector<int> calls(3, 0);
        int completions = 0;
        Tweening::CreateSequence()
            .AppendCallback([&] { ++calls[0]; })
            .AppendInterval(c.interval)
            .AppendCallback([&] { ++calls[1]; })
            .AppendInterval(c.interval)
            .AppendCallback([&] { ++calls[2]; })
            .SetLoops(3)
            .OnComplete([&] { ++completions; });
        engine().Tick(c.frame);
        EXPECT_GE(calls[0], 1) << "the first callback runs in the first frame";
        // Three loops need 1.5 s in the first case and 0.15 s in the second. The frames left over
        // show that the counts stay at three and that completion is not repeated.
        for (int i = 0; i < 120; ++i) engine().Tick(c.frame);
        EXPECT_EQ(calls, (std::vector<int>{3, 3, 3})) << "frame " << c.frame;
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SequenceTest, RestartingRewindsItsTweensSoEachLoopReplaysFromTheSameValues) {
    float first = 0;
    float second = 0;
    Tweening::CreateSequence().Append(Linear(first, 1, 0.5f)).Append(Linear(second, 1, 0.5f)).SetLoops(2);
    // One loop lasts 1 s, so this is 0.25 s into the second loop: the first tween is halfway
    // again, and the second has been rewound although its turn has not come yet.
    RunFor(1.25f);
    EXPECT_NEAR(first, 0.5f, 1e-3f);
    EXPECT_EQ(second, 0) << "the second tween is back at its start value";
    RunFor(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(SequenceTest, AYoyoLoopPlaysTheTimelineBackward) {
    float first = 0;
    float second = 0;
    std::vector<char> calls;
    // The callback sits at 0.5 s of a 1 s timeline, so it is passed at 0.5 s going forward and at
    // 1.5 s coming back.
    Tweening::CreateSequence()
        .Append(Linear(first, 1, 0.5f))
        .AppendCallback([&] { calls.push_back('m'); })
        .Append(Linear(second, 1, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    RunFor(0.75f);
    EXPECT_NEAR(second, 0.5f, 1e-3f);
    RunFor(0.5f);  // 1.25 s: back at 0.75
    EXPECT_EQ(first, 1);
    EXPECT_NEAR(second, 0.5f, 1e-3f);
    RunFor(0.5f);  // 1.75 s: back at 0.25
    EXPECT_NEAR(first, 0.5f, 1e-3f);
    EXPECT_EQ(second, 0);
    RunFor(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, (std::vector<char>{'m', 'm'})) << "passed once each way";
}

TEST_F(SequenceTest, InsertPlacesATweenAtAnAbsoluteTimeAndTheTimelineGrowsToHoldIt) {
    float early = 0;
    float late = 0;
    const Tweening::Sequence sequence =
        Tweening::CreateSequence().Append(Linear(early, 1, 1)).Insert(0.75f, Linear(late, 1, 1).SetDelay(0.25f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);
    RunFor(1.5f);
    EXPECT_EQ(early, 1);
    EXPECT_NEAR(late, 0.5f, 1e-3f) << "started at 0.75 + its own delay";
}

TEST_F(SequenceTest, ATweenKilledInsideASequenceLeavesTheRestPlaying) {
    float kept = 0;
    float dropped = 0;
    const Tweening::Tween drop = Linear(dropped, 1, 1);
    Tweening::CreateSequence().Append(Linear(kept, 1, 1)).Join(drop);
    RunFor(0.25f);
    // The killed tween stays at the 0.25 it had reached, while its neighbour goes on to 0.75 on
    // the unchanged timeline.
    drop.Kill();
    RunFor(0.5f);
    EXPECT_NEAR(dropped, 0.25f, 1e-3f);
    EXPECT_NEAR(kept, 0.75f, 1e-3f);
}

TEST_F(SequenceTest, ATweenOnADestroyedTransformEndsItsSequenceQuietly) {
    Engine::Transform& doomed = Engine::SceneObject::Create("Doomed").transform();
    bool called = false;
    const Tweening::Sequence sequence = Tweening::CreateSequence()
                                            .Append(Tweening::ScaleTo(doomed, 2.0f, 0.5f))
                                            .AppendCallback([&] { called = true; });
    RunFor(0.25f);
    Engine::Destroy(doomed.sceneObject());
    // This runs to 0.75 s, past the 0.5 s at which the callback was due, so a sequence that merely
    // skipped the lost tween would be caught.
    RunFor(0.5f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(called) << "nothing after the absent target runs";
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(SequenceTest, KillAllStopsEveryTweenAndSequence) {
    float a = 0;
    float b = 0;
    int completions = 0;
    const Tweening::Tween single = Linear(a, 1, 1).OnComplete([&] { ++completions; });
    // Its delay of 0.5 s is not over when everything is killed at 0.25 s. The position still being
    // zero at the end shows that waiting tweens are stopped too, including those on unscaled time.
    const Tweening::Tween delayed = Tweening::LocalMoveTo(transform, {1, 2, 3}, 1).SetDelay(0.5f).SetUpdate(true);
    const Tweening::Sequence sequence =
        Tweening::CreateSequence().Append(Linear(b, 1, 1)).SetLoops(-1).OnComplete([&] { ++completions; });
    RunFor(0.25f);
    Tweening::KillAll();
    const float stoppedA = a;
    const float stoppedB = b;
    RunFor(2);
    EXPECT_FALSE(single.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(a, stoppedA);
    EXPECT_EQ(b, stoppedB);
    EXPECT_EQ(transform.localPosition(), Vector3::zero);
    // Being killed does not count as completing, neither for the single tween nor for the
    // sequence.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(SequenceTest, RefusesWhatCannotGoIntoATimeline) {
    float value = 0;
    const Tweening::Sequence started = Tweening::CreateSequence().AppendInterval(1);
    // The first tick sets the sequence playing, and from then on its timeline is closed.
    Tick();
    EXPECT_THROW(started.Append(Linear(value, 1, 1)), std::logic_error) << "already playing";

    // No tick follows, so this sequence stays open for building, and the refusals below come from
    // what is passed in and not from its having started.
    const Tweening::Sequence fresh = Tweening::CreateSequence();
    EXPECT_THROW(fresh.Append(Linear(value, 1, 1).SetLoops(-1)), std::logic_error) << "endless";
    const Tweening::Tween nested = Linear(value, 1, 1);
    fresh.Append(nested);
    EXPECT_THROW(Tweening::CreateSequence().Append(nested), std::logic_error) << "already in a sequence";
    EXPECT_THROW(nested.SetLoops(2), std::logic_error) << "timing belongs to the sequence now";
    EXPECT_THROW(fresh.AppendInterval(-1), std::invalid_argument);
    EXPECT_THROW(fresh.AppendCallback(nullptr), std::invalid_argument);
}

}  // namespace
