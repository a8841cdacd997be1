/*
 * Fires the shipped cannon once and follows the scale of its "Body" child frame by frame, with the
 * animation on and off. FireOnce must come right before the sampling, because the reported times
 * count from the end of that launch tick.
 */
#include "Core/Animations/CannonAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Core/GameLevelTest.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace {

using Core::Animations::CannonAnimation;

// The shipped cannon in a level of the game scene, fired once.
class CannonAnimationTest : public GameLevelTest {
protected:
    const Engine::Transform& Body() const { return *cannon().transform().Find("Body"); }

    void FireOnce() {
        // The single tick between start and stop is what limits the launch to one ball.
        cannon().StartSpawn();
        Tick();
        cannon().StopSpawn();
        ASSERT_EQ(cannon().BallsLaunched().size(), 1U);
    }
    // The smallest x scale of the cannon's body over `seconds`, and when it was seen.
    std::pair<float, float> SmallestXScaleOver(float seconds) {
        // Starts from the current scale at time 0, so a body that does not shrink returns exactly
        // its resting scale. The strict comparison below keeps the earliest time of the minimum.
        std::pair<float, float> smallest{Body().localScale().x, 0.0f};
        for (float t = kFrame; t <= seconds; t += kFrame) {
            Tick();
            if (Body().localScale().x < smallest.first) smallest = {Body().localScale().x, t};
        }
        return smallest;
    }
};

TEST_F(CannonAnimationTest, EachLaunchSquashesTheCannonAlongItsXAxisAndBack) {
    LoadGame(LevelLayout{});
    FireOnce();
    const auto [smallest, at] = SmallestXScaleOver(0.4f);
    EXPECT_NEAR(smallest, 0.7f, 0.005f);
    // The squeeze is deepest halfway through the 0.4 s.
    EXPECT_NEAR(at, 0.2f, 0.02f);
    EXPECT_FLOAT_EQ(Body().localScale().x, 1) << "back within 0.4 s";
    EXPECT_EQ(Body().localScale().y, 1);
    EXPECT_EQ(Body().localScale().z, 1);
}

TEST_F(CannonAnimationTest, ADisabledAnimationIgnoresLaunches) {
    LoadGame(LevelLayout{});
    cannon().GetComponent<CannonAnimation>()->SetEnabled(false);
    FireOnce();
    EXPECT_EQ(SmallestXScaleOver(0.4f).first, 1);
}

}  // namespace
