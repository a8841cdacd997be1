/*
 * Drives floats with single tweens and checks timing, easing, loops, callbacks, killing and the
 * handles that refer to them. TweenValue works on the fixture's own value, and tests that need a
 * second target write their own getter and setter. A tween reads its start value when it begins,
 * not when it is made, and moves only while engine time runs. Handles may outlive their tweens:
 * calls on an ended or empty one have no effect, even when a newer tween has taken over the slot.
 */
#include "Engine/Tweening/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/TweenManager.h"
#include "Engine/Tweening/Tweening.h"
#include "Support/EngineTest.h"

namespace {

namespace Tweening = Engine::Tweening;
using Kestrow::Easing::Ease;
using Tweening::LoopType;

class TweenTest : public EngineTest {
protected:
    float value = 0;

    // Captures the fixture, so several tweens made here write the same value, and each starts from
    // whatever it holds at that moment.
    Tweening::Tween TweenValue(float end, float duration) {
        return Tweening::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    std::size_t Playing() { return engine().GetSubsystem<Tweening::TweenManager>().PlayingCount(); }
};

TEST_F(TweenTest, MovesFromTheCurrentValueAlongOutQuadByDefaultAndCompletesOnce) {
    value = 2;
    int completions = 0;
    const Tweening::Tween tween = TweenValue(6, 1).OnComplete([&] { ++completions; });
    RunFor(0.5f);
    EXPECT_NEAR(value, 2 + 4 * 0.75f, 1e-3f) << "OutQuad at half time is 0.75";
    EXPECT_TRUE(tween.IsActive());
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(value, 6);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    Tick(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(TweenTest, ReadsTheStartValueWhenTheDelayEnds) {
    TweenValue(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    RunFor(0.25f);
    EXPECT_EQ(value, 0) << "nothing is written during the delay";
    value = 4;  // changed before the tween starts: the tween starts from here
    // The first 0.25 s uses up the rest of the delay and the other 0.5 s plays half the tween,
    // from 4 to 4 + 6 * 0.5 = 7.
    RunFor(0.25f + 0.5f);
    EXPECT_NEAR(value, 4 + 6 * 0.5f, 1e-3f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        float at;
        float expected;
    };
    // At 1.25 s both types are a quarter into their second loop: Restart shows 2.5 again, while
    // Yoyo is on its way back from 10 and shows 7.5. An even number of Yoyo loops ends at the
    // start value, hence 0 at 4.5 s.
    const std::vector<Case> cases = {
        {LoopType::Restart, 0.25f, 2.5f}, {LoopType::Restart, 0.75f, 7.5f}, {LoopType::Restart, 1.25f, 2.5f},
        {LoopType::Yoyo, 0.75f, 7.5f},    {LoopType::Yoyo, 1.25f, 7.5f},    {LoopType::Yoyo, 1.75f, 2.5f},
        {LoopType::Yoyo, 4.5f, 0.0f},  // four loops, back at the start
    };
    for (const Case& c : cases) {
        RestartEngine();
        value = 0;
        TweenValue(10, 1).SetEase(Ease::Linear).SetLoops(c.type == LoopType::Yoyo ? 4 : -1, c.type);
        RunFor(c.at);
        EXPECT_NEAR(value, c.expected, 1e-3f) << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " at " << c.at;
    }
}

TEST_F(TweenTest, ARelativeTweenEndsAtItsStartPlusTheGivenChange) {
    value = 3;
    // The 2 is read as a change and not as an end value, so the tween goes from 3 to 5.
    TweenValue(2, 0.5f).SetRelative();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float unscaled = 0;
    Tweening::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    TweenValue(1, 1).SetEase(Ease::Linear);
    Engine::Time::SetTimeScale(0);
    RunFor(0.5f);
    EXPECT_EQ(value, 0) << "scaled time stands still";
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
}

TEST_F(TweenTest, AHandleOfAnEndedTweenDoesNotReachTheTweenThatReusesItsSlot) {
    const Tweening::Tween ended = TweenValue(1, 0.1f);
    RunFor(0.2f);
    ASSERT_FALSE(ended.IsActive());
    const Tweening::Tween next = TweenValue(5, 1).SetEase(Ease::Linear);
    ASSERT_EQ(next.id().index, ended.id().index) << "the freed slot is reused";

    // These calls go through the old handle, whose index now belongs to the next tween. If the
    // index alone decided, they would change its ease and loops and then kill it.
    ended.SetEase(Ease::InExpo).SetLoops(3).Kill();
    EXPECT_FALSE(ended.IsActive());
    EXPECT_TRUE(next.IsActive());
    RunFor(0.5f);
    // The ended tween left 1 behind, so the new one runs from 1 to 5 and stands at 3 halfway.
    EXPECT_NEAR(value, 1 + 4 * 0.5f, 1e-3f) << "still linear, still running";
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutTheCompletionCallback) {
    bool completed = false;
    const Tweening::Tween tween = TweenValue(10, 1).OnComplete([&] { completed = true; });
    RunFor(0.5f);
    const float stopped = value;
    tween.Kill();
    RunFor(1);
    EXPECT_EQ(value, stopped);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ATweenKilledByItsOwnLastWriteDoesNotComplete) {
    int owner = 0;
    bool completed = false;
    // The setter sees exactly 1 only on the final write, so the kill arrives inside the very
    // update that would complete the tween. Completion has to be decided after the setter returns.
    Tweening::To<float>([] { return 0.0f; }, [&owner](float v) { if (v == 1) Tweening::Kill(&owner); }, 1, 0.5f)
        .SetId(&owner)
        .OnComplete([&] { completed = true; });
    RunFor(1);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillByIdEndsOnlyTheTweensWithThatId) {
    int owner = 0;
    int other = 0;
    const Tweening::Tween first = TweenValue(1, 1).SetId(&owner);
    const Tweening::Tween second = TweenValue(1, 1).SetId(&owner);
    const Tweening::Tween third = TweenValue(1, 1).SetId(&other);
    const Tweening::Tween untagged = TweenValue(1, 1);
    EXPECT_EQ(Tweening::Kill(&owner), 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(third.IsActive());
    EXPECT_EQ(Tweening::Kill(nullptr), 0) << "no id is not an id shared by the untagged tweens";
    EXPECT_TRUE(untagged.IsActive());
}

TEST_F(TweenTest, TweensAdvanceInCreationOrderSoTheLaterOneWritesLast) {
    std::vector<int> writers;
    TweenValue(1, 0.01f);  // ends first and frees the lowest slot
    for (int i = 0; i < 3; ++i) {
        Tweening::To<float>([] { return 0.0f; }, [&writers, i](float) { writers.push_back(i); }, 1, 1);
    }
    RunFor(0.05f);
    // This tween takes the slot freed by the short one, which lies before those of the three
    // others. It was made last, so it must still write last.
    Tweening::To<float>([] { return 0.0f; }, [&writers](float) { writers.push_back(3); }, 1, 1);
    // Drops the writes of the earlier frames, so the list holds exactly one frame.
    writers.clear();
    Tick();
    EXPECT_EQ(writers, (std::vector<int>{0, 1, 2, 3})) << "a reused slot does not jump the queue";
}

TEST_F(TweenTest, ATweenMadeByACallbackStartsWithTheNextUpdate) {
    float later = 0;
    // The callback runs during an update. The tween it makes must not advance in that same update,
    // so it is still at 0 afterwards and one frame further, kFrame of its 1 s, after the next
    // tick.
    TweenValue(1, 0.5f).OnComplete([&] {
        Tweening::To<float>([&] { return later; }, [&](float v) { later = v; }, 1, 1).SetEase(Ease::Linear);
    });
    RunFor(0.5f);
    EXPECT_EQ(later, 0);
    Tick();
    EXPECT_NEAR(later, kFrame, 1e-4f);
}

TEST_F(TweenTest, AFailingSetterIsLoggedAndEndsOnlyItsOwnTween) {
    const Tweening::Tween failing =
        Tweening::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1, 1);
    // Made after the failing tween and so updated after it: it moves only if the exception does
    // not cut the update short.
    const Tweening::Tween healthy = TweenValue(1, 1);
    Tick();
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(healthy.IsActive());
    EXPECT_GT(value, 0);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "setter broke"));
}

TEST_F(TweenTest, ALinkedTweenEndsQuietlyOnceItsObjectIsGone) {
    Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
    // The tween writes to the fixture's float and does not touch the holder, so the link is what
    // ties its life to that object.
    const Tweening::Tween tween = TweenValue(1, 1).SetLink(holder);
    Tick();
    Engine::Destroy(holder);
    Tick();
    // Taken after the tick that follows the destruction; from here on the value may not change.
    const float stopped = value;
    Tick();
    EXPECT_EQ(value, stopped);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(TweenTest, RefusesBadArguments) {
    EXPECT_THROW(TweenValue(1, -1), std::invalid_argument);
    EXPECT_THROW(TweenValue(1, 1).SetDelay(-0.5f), std::invalid_argument);
    EXPECT_THROW(TweenValue(1, 1).SetLoops(-2), std::invalid_argument);
    // 31 is cast to a value that names no curve, so it has to be refused here and not when the
    // curve is first evaluated.
    EXPECT_THROW(TweenValue(1, 1).SetEase(static_cast<Ease>(31)), std::out_of_range);
    EXPECT_THROW(Tweening::To<float>(nullptr, [](float) {}, 1, 1), std::invalid_argument);
}

TEST_F(TweenTest, AnEmptyHandleIsInactiveAndHarmless) {
    const Tweening::Tween empty;
    EXPECT_FALSE(empty.IsActive());
    EXPECT_NO_THROW(empty.SetEase(Ease::Linear).SetDelay(1).Kill());
}

}  // namespace
