/*
 * Checks how an object hides itself on activation and shows again after 0.2 s, including
 * activation or destruction during the wait. Each test places the panel, whose child starts its
 * first wait at once, and then steps time to either side of the delay.
 */
#include "Core/UI/DelayedAppear.h"

#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "MotionTest.h"

namespace {

// A panel with a child "Late" that appears 0.2 s after each activation.
class DelayedAppearTest : public MotionTests::MotionTest {
protected:
    Engine::SceneObject& PlaceLate() {
        Engine::SceneObject& panel = Place(R"({"name": "Panel", "rect": {}, "children": [
            {"name": "Late", "rect": {}, "components": [{"type": "Core.UI.DelayedAppear"}]}]})");
        return panel.transform().GetChild(0).sceneObject();
    }
};

TEST_F(DelayedAppearTest, EveryActivationShowsTheObjectADelayLater) {
    Engine::SceneObject& late = PlaceLate();
    for (int activation = 0; activation < 2; ++activation) {
        SCOPED_TRACE(activation);
        EXPECT_FALSE(late.activeSelf()) << "hidden at once";
        // The checks fall at 0.15 s and 0.25 s, on both sides of the delay.
        RunFor(0.15f);
        EXPECT_FALSE(late.activeSelf());
        RunFor(0.1f);
        EXPECT_TRUE(late.activeSelf());
        // Switching off first makes the next call a real activation, which starts the second
        // round.
        late.SetActive(false);
        late.SetActive(true);
    }
}

TEST_F(DelayedAppearTest, AnActivationWhileTheStepIsPendingIsNotDelayedAgain) {
    Engine::SceneObject& late = PlaceLate();
    RunFor(0.1f);
    late.SetActive(true);
    EXPECT_TRUE(late.activeSelf());
    RunFor(0.05f);
    EXPECT_TRUE(late.activeSelf());
    // This brings the total to 0.3 s, past the 0.2 s at which the first step is due.
    RunFor(0.15f);
    EXPECT_TRUE(late.activeSelf()) << "the pending step finds it shown";

    late.SetActive(false);
    late.SetActive(true);
    EXPECT_FALSE(late.activeSelf()) << "the next activation is delayed again";
}

TEST_F(DelayedAppearTest, AnObjectDestroyedWhileWaitingIsLeftAlone) {
    Engine::SceneObject& late = PlaceLate();
    Engine::Destroy(late);
    // Runs past the due time of the pending step, so that a step touching the destroyed object
    // would get its chance to log an error.
    RunFor(0.3f);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0U);
}

}  // namespace
