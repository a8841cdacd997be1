/*
 * Checks which trigger callbacks each object receives, in which frame and in what order.
 * ContactProbe components record the callbacks while the tests move, disable or destroy objects
 * between steps, and the record is then compared with lists of expected entries built by At and
 * Crossing. As each Step() is one frame, the frame number in an entry tells exactly which step
 * produced it. Parameterised tests cover the combinations of triggers and bodies, and the ways in
 * which one side can go away.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "PhysicsScene.h"

using Engine::SceneObject;
using Engine::Vector3;
using PhysicsTests::Body;
using PhysicsTests::ContactProbe;
using PhysicsTests::ContactsOf;
using Strings = std::vector<std::string>;

namespace {

class TriggerTest : public PhysicsTests::PhysicsTest {};

std::string At(const std::string& what, int frame) { return what + " @" + std::to_string(frame); }

// Enter at `first`, a stay on each later step up to `last`, exit at `last` + 1.
Strings Crossing(const std::string& other, int first, int last) {
    // For example, first = 8 and last = 17 give an enter at 8, stays from 9 to 17 and an exit at
    // 18. The step of the enter has no stay of its own.
    Strings events{At("Enter " + other, first)};
    for (int frame = first + 1; frame <= last; ++frame) events.push_back(At("Stay " + other, frame));
    events.push_back(At("Exit " + other, last + 1));
    return events;
}

TEST_F(TriggerTest, AKinematicBallCrossingAStaticTriggerEntersOnceStaysEachStepAndExitsOnce) {
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    // This probe and the one on BallBody must stay silent: a contact is reported to the object
    // that holds the collider, not to its children, nor to the parent that holds the body.
    volume.CreateChild("VolumeChild").AddComponent<ContactProbe>();
    SceneObject& ball = SceneObject::Create("BallBody");
    ball.transform().SetPosition({-3.1f, 0, 0});
    auto& body = ball.AddComponent<Engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    ball.AddComponent<ContactProbe>();
    SceneObject& shape = ball.CreateChild("BallShape");
    shape.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
    shape.AddComponent<ContactProbe>();

    // Step n ends with the ball's centre at -3.1 + 0.25 n: it overlaps the
    // box (|x| < 1.25) from step 8 to step 17.
    for (int step = 1; step <= 20; ++step) {
        // The centre is at -1.35 after step 7 and -1.1 after step 8, then at 1.15 after step 17
        // and 1.4 after step 18, so no step ends close to the limit of 1.25.
        body.MovePosition({-3.1f + 0.25f * static_cast<float>(step), 0, 0});
        Step();
    }

    EXPECT_EQ(ContactsOf("Volume"), Crossing("BallShape", 8, 17));
    EXPECT_EQ(ContactsOf("BallShape"), Crossing("Volume", 8, 17));
    EXPECT_TRUE(ContactsOf("BallBody").empty());
    EXPECT_TRUE(ContactsOf("VolumeChild").empty());
}

TEST_F(TriggerTest, EveryComponentOfTheObjectHearsTheContact) {
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    // Box has already added one probe. Both write under the object's name, so one contact shows up
    // as two equal entries.
    volume.AddComponent<ContactProbe>();
    Ball("Ball", {0, 0, 0}, 0.25f, false);
    Step();
    EXPECT_EQ(ContactsOf("Volume"), (Strings{"Enter Ball @1", "Enter Ball @1"}));
}

struct PairCase {
    const char* name;
    bool ballTrigger;
    Body ballBody;
    bool boxTrigger;
    Body boxBody;
    bool reports;
};

class TriggerPairTest : public PhysicsTests::PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairTest, ReportsOnlyPairsWithATriggerAndABody) {
    const PairCase& pair = GetParam();
    Ball("Ball", {0, 0, 0}, 0.5f, pair.ballTrigger, pair.ballBody);
    // The box spans x from 0 to 1 and the ball reaches 0.5, so they overlap from the first step
    // and only the flags and bodies decide whether anything is reported.
    Box("Box", {0.5f, 0, 0}, {1, 1, 1}, pair.boxTrigger, pair.boxBody);
    Step(3);
    const Strings seen = pair.reports ? Strings{"Enter Box @1", "Stay Box @2", "Stay Box @3"} : Strings{};
    EXPECT_EQ(ContactsOf("Ball"), seen);
    EXPECT_EQ(ContactsOf("Box").size(), seen.size());
}

// A pair reports when at least one side is a trigger and at least one side has a body; the first
// three cases each lack one of the two.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerPairTest,
    ::testing::Values(PairCase{"StaticTriggerAndStaticSolid", true, Body::None, false, Body::None, false},
                      PairCase{"TwoStaticTriggers", true, Body::None, true, Body::None, false},
                      PairCase{"TwoSolidsOneKinematic", false, Body::Kinematic, false, Body::None, false},
                      PairCase{"KinematicSolidAndStaticTrigger", false, Body::Kinematic, true, Body::None, true},
                      PairCase{"KinematicTriggerAndStaticSolid", true, Body::Kinematic, false, Body::None, true},
                      PairCase{"TwoTriggersOneKinematic", true, Body::Kinematic, true, Body::None, true},
                      PairCase{"TwoKinematicTriggers", true, Body::Kinematic, true, Body::Kinematic, true},
                      PairCase{"SimulatedTriggerAndStaticTrigger", true, Body::Simulated, true, Body::None, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, CollidersOfOneBodyNeverPair) {
    SceneObject& ball = Ball("Ball", {0, 0, 0}, 0.5f, false);
    // The second sphere is a trigger at the same centre, on an object with a body, so sharing that
    // body is the only thing that keeps the pair from reporting.
    ball.AddComponent<Engine::SphereCollider>().SetIsTrigger(true);
    Step(2);
    EXPECT_TRUE(ContactsOf("Ball").empty());
}

struct Removal {
    const char* name;
    const char* removed;  // which side goes
    std::function<void(SceneObject&)> apply;
    bool deferred;  // takes effect at the end of the next frame
};

class TriggerRemovalTest : public PhysicsTests::PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(TriggerRemovalTest, TheOtherSideGetsOneExitAndTheRemovedSideNothingMore) {
    const Removal& removal = GetParam();
    SceneObject& ball = Ball("Ball", {0, 0, 0}, 0.25f, false);
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    Step(2);
    const bool ballGoes = std::string(removal.removed) == "Ball";
    const std::string gone = ballGoes ? "Ball" : "Volume";
    const std::string staying = ballGoes ? "Volume" : "Ball";
    removal.apply(ballGoes ? ball : volume);
    Step(3);

    Strings survivor{At("Enter " + gone, 1), At("Stay " + gone, 2)};
    Strings removed{At("Enter " + staying, 1), At("Stay " + staying, 2)};
    // A deferred removal leaves the pair alive for frame 3, so both sides still hear a stay, and
    // the exit follows at the end of that same frame. An immediate one happens before frame 3
    // begins, so its exit carries frame 2. The removed side gets no exit either way.
    if (removal.deferred) {
        survivor.push_back(At("Stay " + gone, 3));
        removed.push_back(At("Stay " + staying, 3));
    }
    survivor.push_back(At("Exit " + gone, removal.deferred ? 3 : 2));
    EXPECT_EQ(ContactsOf(staying), survivor);
    EXPECT_EQ(ContactsOf(gone), removed);
}

void DisableCollider(SceneObject& object) { object.GetComponent<Engine::Collider>()->SetEnabled(false); }
void Deactivate(SceneObject& object) { object.SetActive(false); }
void DestroyObject(SceneObject& object) { Engine::Destroy(object); }
void DestroyCollider(SceneObject& object) { Engine::Destroy(*object.GetComponent<Engine::Collider>()); }
void DestroyObjectAtOnce(SceneObject& object) { Engine::DestroyImmediate(object); }

// The deferred flag is true exactly for the removals that go through Engine::Destroy.
INSTANTIATE_TEST_SUITE_P(Removals, TriggerRemovalTest,
                         ::testing::Values(Removal{"BallColliderDisabled", "Ball", DisableCollider, false},
                                           Removal{"BallDeactivated", "Ball", Deactivate, false},
                                           Removal{"BallDestroyed", "Ball", DestroyObject, true},
                                           Removal{"BallColliderDestroyed", "Ball", DestroyCollider, true},
                                           Removal{"BallDestroyedAtOnce", "Ball", DestroyObjectAtOnce, false},
                                           Removal{"VolumeColliderDisabled", "Volume", DisableCollider, false},
                                           Removal{"VolumeDestroyed", "Volume", DestroyObject, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, AnEnterCallbackThatDeactivatesTheBallEndsAllItsContactsAtOnce) {
    SceneObject& ball = Ball("Ball", {-5, 0, 0}, 0.25f, false);
    SceneObject& bin = Box("Bin", {0, 0, 0}, {2, 2, 2}, true);
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    bin.GetComponent<ContactProbe>()->onEnter = [](Engine::Collider& other) { other.sceneObject().SetActive(false); };
    // One move brings the ball into Bin and Zone in the same step. Bin's callback then deactivates
    // it, so Zone's enter must be dropped although the overlap was real. This expectation needs
    // Bin's contact to be delivered before Zone's.
    ball.GetComponent<Engine::Rigidbody>()->MovePosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(ContactsOf("Ball"), (Strings{"Enter Bin @1"}));
    EXPECT_EQ(ContactsOf("Bin"), (Strings{"Enter Ball @1", "Exit Ball @1"}));
    EXPECT_TRUE(ContactsOf("Zone").empty());

    // Without this the ball would be deactivated again on re-entry. Three frames have passed, so
    // the new enters carry frame 4.
    bin.GetComponent<ContactProbe>()->onEnter = nullptr;
    ball.SetActive(true);
    Step();
    EXPECT_EQ(ContactsOf("Zone"), (Strings{"Enter Ball @4"}));
    EXPECT_EQ(ContactsOf("Bin").back(), "Enter Ball @4");
}

TEST_F(TriggerTest, StaticCollidersAndKinematicBodiesFollowTransformsMovedByCode) {
    SceneObject& ball = Ball("Ball", {0, 0, 0}, 0.25f, false);
    SceneObject& holder = SceneObject::Create("Holder");
    SceneObject& volume = Box("Volume", {5, 0, 0}, {2, 2, 2}, true);
    // The steps below move the volume itself, then the ball, then only the volume's parent. Ball
    // and volume are at x = 0 and 5, 0 and 0, 10 and 0, and finally 10 and 10, which gives enter,
    // exit and enter in frames 2, 3 and 4.
    volume.transform().SetParent(&holder.transform());
    Step();
    volume.transform().SetPosition({0, 0, 0});
    Step();
    ball.transform().SetPosition({10, 0, 0});
    Step();
    holder.transform().SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(ContactsOf("Volume"), (Strings{"Enter Ball @2", "Exit Ball @3", "Enter Ball @4"}));
}

}  // namespace
