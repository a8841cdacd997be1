/*
 * Checks how a rigid body's velocity and position develop over fixed steps and across changes of
 * state. Each test sets up bodies, advances them with Step() and compares the result with a value
 * worked out from fixedStep(), so the expectations hold for whatever step length is configured.
 * The changes covered are switching between kinematic and simulated, copying from a template, and
 * leaving and re-entering the world.
 */
#include <gtest/gtest.h>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Reflection/Type.h"
#include "PhysicsScene.h"

using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::Vector3;
using PhysicsTests::Body;

namespace {

class RigidbodyTest : public PhysicsTests::PhysicsTest {};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(RigidbodyTest, ABallHandedToTheSimulationKeepsItsVelocityFallsAndReturnsWithItsSimulatedVelocity) {
    Rigidbody& body = *Ball("Ball", {0, 0, 0}, 0.25f, false, Body::Kinematic).GetComponent<Rigidbody>();
    const float dt = fixedStep();
    const Vector3 flight{2, 1, 0};
    // A kinematic body gets its velocity from its movement: advancing by flight * dt in each step
    // must read back as flight.
    for (int i = 0; i < 3; ++i) {
        body.MovePosition(body.position() + flight * dt);
        Step();
    }
    ExpectNear(body.velocity(), flight);
    ExpectNear(body.position(), flight * (3 * dt));

    body.SetIsKinematic(false);
    body.SetUseGravity(true);
    const Vector3 launch{3, 4, 0};
    body.SetVelocity(launch);
    const Vector3 start = body.position();
    // With 25 steps the gravity term below is 25 * 26 / 2 = 325 times g dt^2, where the continuous
    // formula would give 312.5.
    constexpr int kSteps = 25;
    Step(kSteps);
    const Vector3 gravity = Engine::Physics::gravity();
    const float time = kSteps * dt;
    ExpectNear(body.velocity(), launch + gravity * time, 1e-3f);
    // Velocity first, then position: x_n = x_0 + v_0 t + g dt^2 n (n + 1) / 2.
    ExpectNear(body.transform().position(), start + launch * time + gravity * (dt * dt * kSteps * (kSteps + 1) / 2),
               1e-3f);

    const Vector3 simulated = body.velocity();
    const Vector3 handedBack = body.position();
    body.SetUseGravity(false);
    body.SetIsKinematic(true);
    // No new target is set here, so the body must stay put and still report the velocity it had
    // when the simulation let go of it. Only the next MovePosition replaces that value, with
    // distance over step time.
    Step(2);
    ExpectNear(body.velocity(), simulated);
    ExpectNear(body.position(), handedBack);
    body.MovePosition(handedBack + Vector3{0.1f, 0, 0});
    Step();
    ExpectNear(body.velocity(), {0.1f / dt, 0, 0}, 1e-3f);
}

TEST_F(RigidbodyTest, AnAccelerationIsTheSameWhateverTheMassAForceIsNot) {
    Rigidbody& light = *Ball("Light", {0, 0, 0}, 0.25f, false, Body::Simulated).GetComponent<Rigidbody>();
    Rigidbody& heavy = *Ball("Heavy", {5, 0, 0}, 0.25f, false, Body::Simulated).GetComponent<Rigidbody>();
    Rigidbody& pushed = *Ball("Pushed", {10, 0, 0}, 0.25f, false, Body::Simulated).GetComponent<Rigidbody>();
    heavy.SetMass(7);
    pushed.SetMass(4);
    const Vector3 wind{0, 8, 0};
    constexpr int kSteps = 10;
    // A force lasts for one step, so it is added again before each. The acceleration of 8 ignores
    // the mass of 7, while the same vector as a force on mass 4 accelerates by 8 / 4 = 2.
    for (int i = 0; i < kSteps; ++i) {
        light.AddForce(wind, Engine::ForceMode::Acceleration);
        heavy.AddForce(wind, Engine::ForceMode::Acceleration);
        pushed.AddForce(wind, Engine::ForceMode::Force);
        Step();
    }
    const float time = kSteps * fixedStep();
    ExpectNear(light.velocity(), wind * time);
    ExpectNear(heavy.velocity(), wind * time);
    ExpectNear(pushed.velocity(), wind * (time / 4));
}

TEST_F(RigidbodyTest, AuthoredFieldsTakeEffectInTheCopyAndATemplateNeverEntersTheWorld) {
    auto& templ = engine().CreateAsset<Engine::ObjectTemplate>("BallTemplate");
    SceneObject& root = templ.CreateRoot("Ball");
    auto& body = root.AddComponent<Rigidbody>();
    auto& sphere = root.AddComponent<Engine::SphereCollider>();
    const Engine::Type& bodyType = Engine::Type::Find("Engine.Rigidbody");
    bodyType.FindField("useGravity")->Set(body, false);
    bodyType.FindField("mass")->Set(body, 3.0f);
    Engine::Type::Find("Engine.SphereCollider").FindField("radius")->Set(sphere, 2.0f);
    Engine::Type::Find("Engine.SphereCollider").FindField("isTrigger")->Set(sphere, true);
    body.SetVelocity({1, 0, 0});
    Step();
    // This has to be checked before Instantiate: stepping with only a template present must not
    // have created a physics world.
    EXPECT_EQ(engine().FindSubsystem<Engine::PhysicsWorld>(), nullptr);

    SceneObject& copy = Engine::Instantiate(templ, {0, 5, 0}, Engine::Quaternion::identity);
    Rigidbody& live = *copy.GetComponent<Rigidbody>();
    live.SetVelocity({1, 0, 0});
    Step(5);
    // An unchanged height of 5 shows that useGravity = false reached the copy.
    ExpectNear(copy.transform().position(), {5 * fixedStep(), 5, 0});
    EXPECT_FLOAT_EQ(live.mass(), 3);
    const auto hit = Engine::Physics::Raycast(Engine::Ray({-10, 5, 0}, Vector3::right));
    ASSERT_TRUE(hit.has_value());
    // The ray comes from the left and meets the sphere at its centre minus the authored radius of
    // 2; with a different radius the point would shift.
    EXPECT_NEAR(hit->point.x, 5 * fixedStep() - 2, 1e-3f);
}

TEST_F(RigidbodyTest, ABodyLeavingAndReenteringTheWorldKeepsItsVelocity) {
    SceneObject& ball = Ball("Ball", {0, 0, 0}, 0.25f, false, Body::Simulated);
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetVelocity({0, 0, 2});
    Step();
    ball.SetActive(false);
    ExpectNear(body.velocity(), {0, 0, 2});
    // These three steps must not move the inactive ball. Only the two active ones count, each
    // covering 2 * dt, hence the 4 * dt expected below.
    Step(3);
    ball.SetActive(true);
    Step();
    ExpectNear(body.velocity(), {0, 0, 2});
    ExpectNear(body.position(), {0, 0, 4 * fixedStep()});
}

}  // namespace
