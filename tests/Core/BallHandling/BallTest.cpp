/*
 * Checks one shipped ball through flight, death, collection and the hand-over between its own
 * flight and the physics simulation, and then the bin in a complete level. The ball tests advance
 * the engine in fixed steps and compare positions with values worked out by hand. A listener on
 * the ball's death event counts the deaths and notes the state visible inside the event.
 */
#include "Core/BallHandling/Ball.h"

#include <gtest/gtest.h>

#include "Core/BallHandling/BallSpawnSettings.h"
#include "Core/GameLevelTest.h"
#include "Core/ShippedContent.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"

namespace {

using Core::BallHandling::Ball;
using Engine::Vector3;

constexpr float kStep = 0.02f;

// A shipped ball, launched along +x from the origin.
class BallTest : public EngineTest {
protected:
    BallTest() {
        auto& content = OpenShippedContent(engine());
        // A yaw of 90 degrees turns the forward axis from +z to +x.
        Engine::SceneObject& object = Engine::Instantiate(content.LoadTemplate("templates/Ball.template.json"),
                                                          Vector3::zero, Engine::Quaternion::Euler({0, 90, 0}));
        ball_ = object.GetComponent<Ball>();
        ball_->Died.Subscribe(this, [this] {
            ++died_;
            // Read inside the event, because both values differ once Kill has returned.
            deadWhenDied_ = ball_->IsDead();
            modelShownWhenDied_ = model().activeSelf();
        });
    }

    Engine::SceneObject& model() const { return ball_->transform().GetChild(0).sceneObject(); }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine().Tick(kStep);
    }

    Ball* ball_ = nullptr;
    int died_ = 0;
    // Both flags start at the opposite of what the kill test expects, so they pass only if the
    // handler has run.
    bool deadWhenDied_ = true;
    bool modelShownWhenDied_ = false;
};

TEST_F(BallTest, FliesBySemiImplicitEulerFromItsOwnPose) {
    ball_->Launch();
    Step();
    // The velocity is advanced first and the position then uses the new velocity. The ball
    // therefore already drops by gravity * kStep * kStep in the first step, where an explicit
    // Euler step would leave y at 0; x moves by 10 * 0.02 = 0.2.
    const Vector3 velocity = Vector3(10, 0, 0) + Engine::Physics::gravity() * kStep;
    const Vector3 expected = velocity * kStep;
    EXPECT_NEAR(ball_->transform().position().x, expected.x, 1e-4f);
    EXPECT_NEAR(ball_->transform().position().y, expected.y, 1e-5f);
    EXPECT_TRUE(ball_->Rigidbody()->isKinematic());
}

TEST_F(BallTest, KillRaisesDiedBeforeTheBallCountsAsDeadAndHidesOnlyTheModel) {
    ball_->Launch();
    ball_->Kill();
    EXPECT_EQ(died_, 1);
    EXPECT_FALSE(deadWhenDied_);
    EXPECT_TRUE(modelShownWhenDied_);
    EXPECT_TRUE(ball_->IsDead());
    EXPECT_FALSE(model().activeSelf());
    EXPECT_TRUE(ball_->sceneObject().activeSelf()) << "body and colliders stay";
    ball_->Kill();
    EXPECT_EQ(died_, 2) << "a second Kill raises again";
    ball_->KillSilent();
    EXPECT_EQ(died_, 2);
}

TEST_F(BallTest, ACollectedBallCannotBeKilled) {
    ball_->Launch();
    ball_->Collect();
    ball_->Kill();
    EXPECT_EQ(died_, 0);
    EXPECT_FALSE(ball_->IsDead());
    EXPECT_TRUE(ball_->IsCollected());
    EXPECT_FALSE(ball_->sceneObject().activeSelf());
}

TEST_F(BallTest, DiesInTheStepItsLifetimePassesTheMaximumAndThenStands) {
    const float maxLifetime = 5.0f;  // the shipped launch settings
    ball_->Launch();
    // 5 / 0.02 gives 250 steps, which reach the maximum exactly; the single step after them is the
    // one that passes it.
    const int steps = static_cast<int>(maxLifetime / kStep);
    Step(steps);
    EXPECT_EQ(died_, 0) << "a lifetime equal to the maximum is still alive";
    Step();
    EXPECT_EQ(died_, 1);
    const Vector3 where = ball_->transform().position();
    Step(10);
    EXPECT_EQ(died_, 1);
    EXPECT_LT((ball_->transform().position() - where).magnitude(), 0.01f);
}

TEST_F(BallTest, OverlappingPhysicsRequestsHandTheSimulatedVelocityBackOnlyAtTheLast) {
    ball_->Launch();
    Step();
    ball_->ActivatePhysics();
    // Requests are counted, so two activations need two deactivations before the ball flies on its
    // own again.
    ball_->ActivatePhysics();
    Engine::Rigidbody& body = *ball_->Rigidbody();
    EXPECT_FALSE(body.isKinematic());
    EXPECT_TRUE(body.useGravity());
    Step(10);
    ball_->ReflectAlong(Vector3::right);  // only the stored own-flight velocity changes
    ball_->DeactivatePhysics();
    EXPECT_FALSE(body.isKinematic()) << "one request is still outstanding";
    Step(5);
    // Taken before the last deactivation, since this is the velocity the ball's own flight has to
    // resume with.
    const Vector3 simulated = body.velocity();
    // The ball was launched at 10 along +x; still being above 9 shows that the reflection did not
    // reach the simulated body.
    EXPECT_GT(simulated.x, 9.0f);
    ball_->DeactivatePhysics();
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(body.useGravity());
    const Vector3 before = ball_->transform().position();
    Step();
    const Vector3 moved = ball_->transform().position() - before;
    const Vector3 expected = (simulated + Engine::Physics::gravity() * kStep) * kStep;
    EXPECT_NEAR(moved.x, expected.x, 1e-3f) << "own flight continues with the simulated velocity";
    EXPECT_NEAR(moved.y, expected.y, 1e-3f);
}

class BallBinTest : public GameLevelTest {};

TEST_F(BallBinTest, CountsAndCollectsTheBallBeforeRaisingBallCollected) {
    LoadGame(LevelLayout{});
    std::vector<int> countsSeen;
    bool lastCollectedAndHidden = true;
    bin().BallCollected.Subscribe(this, [&] {
        countsSeen.push_back(bin().BallsCollected());
        int collected = 0;
        for (const auto& ball : cannon().BallsLaunched()) {
            if (ball->IsCollected()) {
                ++collected;
                // Once false it stays false, so a single collected ball still active during one of
                // the events fails the test.
                lastCollectedAndHidden = lastCollectedAndHidden && !ball->sceneObject().activeSelf();
            }
        }
        EXPECT_EQ(collected, bin().BallsCollected());
    });
    cannon().StartSpawn();
    RunFor(5);
    // All ten balls of the default layout reach the bin within the five seconds, with one event
    // for each and the count already raised by one.
    EXPECT_EQ(countsSeen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(lastCollectedAndHidden);
}

}  // namespace
