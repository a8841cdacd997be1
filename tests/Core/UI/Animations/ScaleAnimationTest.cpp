/*
 * Checks scaling a panel up from zero on enabling and down to zero on a call, with delay, ease,
 * overshoot and completion callback. Each test writes just the fields it needs into a template,
 * then steps time and reads the scale. The starting state is read before the first tick, as the
 * animation must set it at once.
 */
#include "Core/UI/Animations/ScaleAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "MotionTest.h"

namespace {

using Core::UI::Animations::ScaleAnimation;

class ScaleAnimationTest : public MotionTests::MotionTest {
protected:
    Engine::SceneObject& PlacePopIn(const std::string& fields) {
        return Place(R"({"name": "Panel", "rect": {}, "components": [
            {"type": "Core.UI.Animations.ScaleAnimation", "fields": {)" + fields + "}}]}");
    }
    // The largest uniform scale seen over `seconds`.
    float PeakScaleOver(const Engine::Transform& transform, float seconds) {
        // Starts from the current scale and samples after each tick. It also moves the clock on by
        // `seconds`, so what a test checks next is the state at the end of that span.
        float peak = transform.localScale().x;
        for (float t = 0; t < seconds; t += kFrame) {
            Tick();
            peak = std::max(peak, transform.localScale().x);
        }
        return peak;
    }
};

TEST_F(ScaleAnimationTest, PoppingInStartsFromNothingAndOnlyBackCurvesOvershoot) {
    struct Case {
        const char* ease;
        float overshoot;
        float peak;  // the out-back curve of overshoot s peaks at 1 + 4s^3 / (27 (s + 1)^2)
    };
    // For s = 1.5 the formula gives 1 + 13.5 / 168.75 = 1.08, and for s = 3 it gives 1 + 108 / 432
    // = 1.25. InQuad ignores the overshoot, so even 5 must leave its peak at 1.
    for (const Case c : {Case{"InQuad", 1.5f, 1}, Case{"InQuad", 5, 1}, Case{"OutBack", 1.5f, 1.08f},
                         Case{"OutBack", 3, 1.25f}}) {
        SCOPED_TRACE(std::string(c.ease) + " " + std::to_string(c.overshoot));
        Engine::SceneObject& panel = PlacePopIn(R"("_scaleUpWhenEnabled": true, "_ease": ")" + std::string(c.ease) +
                                                R"(", "_overshoot": )" + std::to_string(c.overshoot));
        const Engine::Transform& transform = panel.transform();
        EXPECT_EQ(transform.localScale(), Engine::Vector3::zero) << "at once, on enabling";
        EXPECT_NEAR(PeakScaleOver(transform, 0.3f), c.peak, 0.01f);
        EXPECT_FLOAT_EQ(transform.localScale().x, 1);
        EXPECT_FLOAT_EQ(transform.localScale().z, 1);
    }
}

TEST_F(ScaleAnimationTest, PoppingInWaitsItsDelayAndEnablingWithoutTheSwitchLeavesTheScale) {
    Engine::SceneObject& still = PlacePopIn("");
    Engine::SceneObject& delayed = PlacePopIn(R"("_scaleUpWhenEnabled": true, "_delay": 0.2)");
    // At 0.15 s the delay of 0.2 s still holds the panel at zero. The next check, at 0.45 s,
    // leaves 0.25 s for the growth.
    RunFor(0.15f);
    EXPECT_EQ(still.transform().localScale(), Engine::Vector3::one);
    EXPECT_EQ(delayed.transform().localScale(), Engine::Vector3::zero);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(delayed.transform().localScale().y, 1);
}

TEST_F(ScaleAnimationTest, ShrinkingAwayEndsAtNothingAndThenCallsTheCompletionOnce) {
    Engine::SceneObject& panel = PlacePopIn(R"("_delay": 0.1)");
    ScaleAnimation& animation = *panel.GetComponent<ScaleAnimation>();
    int finished = 0;
    // The callback holds a reference to `finished`, which therefore has to outlive the animation's
    // run.
    animation.ScaleDown([&finished] { ++finished; });
    // After 0.25 s the delay of 0.1 s is over and the shrinking is under way, so the scale is
    // still above zero and the callback has to wait.
    RunFor(0.25f);
    EXPECT_GT(panel.transform().localScale().x, 0);
    EXPECT_EQ(finished, 0);
    RunFor(0.1f);
    EXPECT_EQ(panel.transform().localScale(), Engine::Vector3::zero);
    EXPECT_EQ(finished, 1);
    // The extra half second would expose a second call of the completion.
    RunFor(0.5f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ScaleAnimationTest, ShrinkingWithoutACompletionTwiceStaysAtNothing) {
    Engine::SceneObject& panel = PlacePopIn("");
    ScaleAnimation& animation = *panel.GetComponent<ScaleAnimation>();
    animation.ScaleDown();
    RunFor(0.3f);
    EXPECT_EQ(panel.transform().localScale(), Engine::Vector3::zero);
    animation.ScaleDown();
    // Checked on every frame, because a second shrink that began again from full size would show
    // only for a short while before reaching zero.
    for (int frame = 0; frame < 20; ++frame) {
        Tick();
        EXPECT_EQ(panel.transform().localScale(), Engine::Vector3::zero);
    }
}

}  // namespace
