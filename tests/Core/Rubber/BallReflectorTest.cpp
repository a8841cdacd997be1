/*
 * Drives a reflector by calling its trigger handlers by hand and watches the ball's velocity and
 * the number of Bumped events. The tests cover the mirroring itself, the time window in which a
 * reflector refuses a ball it has just turned, the rule that a ball staying inside is not turned
 * repeatedly, and which colliders count as a ball. Balls are created far away from the reflectors,
 * so the physics world adds no contacts of its own to the calls made here.
 */
#include "Core/Rubber/BallReflector.h"

#include <gtest/gtest.h>

#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallCollider.h"
#include "Core/ShippedContent.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/EngineTest.h"

namespace {

using Core::BallHandling::Ball;
using Core::Rubber::BallReflector;
using Engine::Vector3;

// Reflectors tilted by 30 degrees and shipped balls, with the trigger calls
// made as the physics world makes them; time moves in exact steps of 1/16 s.
class BallReflectorTest : public EngineTest {
protected:
    // A power of two is exact in floating point, so four steps add up to precisely 0.25 and the
    // test can land on the very end of the window.
    static constexpr float kStep = 0.0625f;

    BallReflectorTest() {
        content_ = &OpenShippedContent(engine());
        Tick();
    }

    BallReflector& MakeReflector() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Reflector");
        object.transform().SetEulerAngles({0, 0, 30});
        object.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        auto& reflector = object.AddComponent<BallReflector>();
        // All reflectors of a test add to the same counter, so bumps_ is a total and not a count
        // per reflector.
        reflector.Bumped.Subscribe(this, [this] { ++bumps_; });
        return reflector;
    }
    // A launched ball flying along `direction`, far from the reflectors.
    Ball& MakeBall(const Vector3& direction = {1, -1, 0}) {
        // The direction enters only through the rotation; Launch then gives the ball its velocity,
        // so it has to follow the instantiation.
        Engine::SceneObject& object =
            Engine::Instantiate(content_->LoadTemplate("templates/Ball.template.json"), {100, 100, 0},
                                Engine::Quaternion::LookRotation(direction));
        Ball& ball = *object.GetComponent<Ball>();
        ball.Launch();
        return ball;
    }
    static Engine::Collider& ColliderOf(Ball& ball) { return *ball.GetComponent<Engine::Collider>(); }
    void Wait(float seconds) {
        // The small tolerance keeps a rounding error from adding a tick. Wait(0.25f) runs at t =
        // 0, 0.0625, 0.125 and 0.1875, which is four ticks.
        for (float t = 0; t < seconds - 1e-6f; t += kStep) engine().Tick(kStep);
    }

    Engine::ContentDatabase* content_ = nullptr;
    int bumps_ = 0;
};

TEST_F(BallReflectorTest, MirrorsTheVelocityAboutTheUpAxisFromAnySide) {
    BallReflector& reflector = MakeReflector();
    // With the tilt of 30 degrees this is about (-0.5, 0.87, 0).
    const Vector3 normal = reflector.transform().up();
    // The directions meet the reflector from both sides: (1, -1) has a dot product of about -1.37
    // with the normal, (-0.3, 1) about 1.02. A fresh ball for each keeps the refusal window out of
    // the picture.
    for (const Vector3 direction : {Vector3{1, -1, 0}, Vector3{0, -1, 0}, Vector3{-0.3f, 1, 0}, Vector3{1, 0.01f, 0},
                                    Vector3{-1, -0.2f, 0}}) {
        Ball& ball = MakeBall(direction);
        const Vector3 before = ball.Velocity();
        reflector.OnTriggerEnter(ColliderOf(ball));
        const Vector3 after = ball.Velocity();
        EXPECT_NEAR(after.magnitude(), before.magnitude(), 1e-4f);
        // A mirror flips the part of the velocity along the normal and keeps its size; the next
        // check compares what remains once that part is taken off.
        EXPECT_NEAR(Vector3::Dot(after, normal), -Vector3::Dot(before, normal), 1e-4f);
        EXPECT_NEAR((after - normal * Vector3::Dot(after, normal) - (before - normal * Vector3::Dot(before, normal)))
                        .magnitude(),
                    0, 1e-4f)
            << "the part along the reflector stays";
    }
    EXPECT_EQ(bumps_, 5);
}

TEST_F(BallReflectorTest, RefusesTheSameBallForAWindowThatIncludesItsEnd) {
    BallReflector& reflector = MakeReflector();
    Ball& ball = MakeBall();
    reflector.OnTriggerEnter(ColliderOf(ball));
    // The ball leaves at once, so the refusal below can come only from the time window and not
    // from the ball still being inside.
    reflector.OnTriggerExit(ColliderOf(ball));

    Wait(0.25f);
    const Vector3 before = ball.Velocity();
    reflector.OnTriggerEnter(ColliderOf(ball));
    EXPECT_EQ(bumps_, 1) << "exactly 0.25 s later is still refused";
    EXPECT_EQ(ball.Velocity(), before);

    // Starts out non-zero so that the check proves a refused contact clears the normal.
    Vector3 normal{1, 1, 1};
    EXPECT_FALSE(reflector.TryContact(ball, normal));
    EXPECT_EQ(normal, Vector3::zero);

    // One more step makes 0.3125 s since the first contact, the first moment tested past the
    // window.
    Wait(kStep);
    reflector.OnTriggerStay(ColliderOf(ball));
    EXPECT_EQ(bumps_, 2) << "a ball still inside is reflected once the window has passed";
    // The window is long over after this second, so what holds the ball back now is that it has
    // not left since its last reflection.
    Wait(1);
    reflector.OnTriggerStay(ColliderOf(ball));
    EXPECT_EQ(bumps_, 2) << "and not again until it has left";
    reflector.OnTriggerExit(ColliderOf(ball));
    reflector.OnTriggerEnter(ColliderOf(ball));
    EXPECT_EQ(bumps_, 3);
}

TEST_F(BallReflectorTest, EachReflectorKeepsItsOwnWindow) {
    BallReflector& first = MakeReflector();
    BallReflector& second = MakeReflector();
    Ball& ball = MakeBall();
    first.OnTriggerEnter(ColliderOf(ball));
    second.OnTriggerEnter(ColliderOf(ball));
    EXPECT_EQ(bumps_, 2);
}

TEST_F(BallReflectorTest, IgnoresCollidersWithoutABallOnTheirOwnObject) {
    BallReflector& reflector = MakeReflector();
    Ball& ball = MakeBall();
    Engine::SceneObject& secondary = Engine::SceneObject::Create("Secondary");
    // The collider hangs below the ball, so a lookup that climbed to the parents would find a
    // Ball. Both handlers must look at the collider's own object alone.
    secondary.transform().SetParent(&ball.transform());
    auto& collider = secondary.AddComponent<Engine::SphereCollider>();
    (void)collider;
    const Vector3 before = ball.Velocity();
    reflector.OnTriggerEnter(*secondary.GetComponent<Engine::Collider>());
    reflector.OnTriggerStay(*secondary.GetComponent<Engine::Collider>());
    EXPECT_EQ(bumps_, 0);
    EXPECT_EQ(ball.Velocity(), before);
}

}  // namespace
