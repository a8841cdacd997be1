#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/PhysicsTweens.h"
#include "PhysicsScene.h"

using Engine::HingeJoint;
using Engine::Quaternion;
using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::Vector3;

namespace HingeJointTests {

// Five bodies in a row along x, one unit apart, at a scale of 1/30 (anchors
// are in local units: one world unit is 30 of them). The ends are kinematic;
// each later body hangs on the one before by a hinge about z, and the three
// links between fall under gravity, damped so that they come to rest.
class HingeJointTest : public PhysicsTests::PhysicsTest {
protected:
    static constexpr float kScale = 1.0f / 30;
    // A drag of 3 per second lets a swing die away as e^(-1.5 t): after the
    // jolts below (an end jumping a unit in one step), about 5 s to rest.
    static constexpr float kSettlingTime = 5;

    HingeJointTest() {
        for (int i = 0; i < 5; ++i) {
            SceneObject& object = SceneObject::Create("Link" + std::to_string(i));
            object.transform().SetPosition({static_cast<float>(i), 0, 0});
            object.transform().SetLocalScale({kScale, kScale, kScale});
            links[i] = &object.AddComponent<Rigidbody>();
            links[i]->SetIsKinematic(i == 0 || i == 4);
            links[i]->SetDrag(3);
            links[i]->SetAngularDrag(3);
            if (i == 0) continue;
            joints[i - 1] = &object.AddComponent<HingeJoint>();
            joints[i - 1]->SetAxis(Vector3::forward);
            joints[i - 1]->SetConnectedBody(links[i - 1]);
        }
    }

    // The links hang between the ends, each `spacing` from the next, at rest.
    void ExpectHangingBetweenTheEnds(float spacing) {
        const float end = links[4]->position().x;
        for (int i = 1; i < 4; ++i) {
            SCOPED_TRACE("link " + std::to_string(i));
            const Vector3 position = links[i]->position();
            EXPECT_GT(position.x, 0);
            EXPECT_LT(position.x, end);
            EXPECT_LT(position.y, 0);
            EXPECT_LT(links[i]->velocity().magnitude(), 0.01f);
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(Vector3::Distance(links[i]->position(), links[i + 1]->position()), spacing, 0.03f)
                << "links " << i << " and " << i + 1;
        }
    }

    std::array<Rigidbody*, 5> links{};
    std::array<HingeJoint*, 4> joints{};
};

TEST_F(HingeJointTest, AChainBetweenTwoKinematicEndsSettlesBetweenThemAndDrawsTogetherWhenTheAnchorsMoveIn) {
    Step();
    for (HingeJoint* joint : joints) {
        EXPECT_NEAR(joint->connectedAnchor().x, 30, 1e-3f);
        EXPECT_NEAR(joint->connectedAnchor().y, 0, 1e-3f);
    }
    links[4]->MovePosition({3, 0, 0});
    RunFor(kSettlingTime);
    ExpectHangingBetweenTheEnds(1);

    links[4]->MovePosition({1.5f, 0, 0});
    for (HingeJoint* joint : joints) joint->SetConnectedAnchor({15, 0, 0});
    RunFor(kSettlingTime);
    ExpectHangingBetweenTheEnds(0.5f);
}

TEST_F(HingeJointTest, ALinkWhoseNeighbourLeavesTheWorldDropsAndIsHeldAgainWhenItReturns) {
    links[4]->MovePosition({3, 0, 0});
    RunFor(1);
    const float hanging = links[2]->position().y;
    links[1]->sceneObject().SetActive(false);
    RunFor(0.5f);
    EXPECT_LT(links[2]->position().y, hanging - 0.3f);
    links[1]->sceneObject().SetActive(true);
    RunFor(3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Vector3::Distance(links[i]->position(), links[i + 1]->position()), 1, 0.03f)
            << "links " << i << " and " << i + 1;
    }
}

// Turns every bone of a band, each physics step, to lie along the line
// between its two ends (local y along the band, local z up out of the plane).
class BandTurner : public Engine::ScriptedComponent {
public:
    std::vector<Rigidbody*> bones;

    static Quaternion AlongBand(const Vector3& direction) {
        return Quaternion::LookRotation(direction, Vector3::back) * Quaternion::AngleAxis(90, Vector3::right);
    }

    void FixedUpdate() override {
        const Vector3 along = bones.back()->position() - bones.front()->position();
        if (along.magnitude() < 1e-5f) return;
        turn = AlongBand(along);
        for (Rigidbody* bone : bones) bone->MoveRotation(turn);
    }

    Quaternion turn = Quaternion::identity;
};

struct BandCase {
    float pinDistance;
    bool hingedToPrevious;  // each bone's joint holds it to the bone before (else to the one after)
};

// A rubber band as gameplay builds one: twelve bones at a scale of 1/30 laid
// out a quarter unit apart, each hinged to its neighbour; the two end bones
// are kinematic and carried to two pins, every joint not connected to the
// last bone draws its connected anchor in to (almost) the connected bone's
// origin over a second, and the bones are turned along the band every step.
// The band cannot close up between pins: it must go taut along the line
// between them and then hold still.
class RubberChainTest : public PhysicsTests::PhysicsTest, public ::testing::WithParamInterface<BandCase> {
protected:
    static constexpr int kBones = 12;
    static constexpr float kScale = 1.0f / 30;

    RubberChainTest() {
        SceneObject& band = SceneObject::Create("Band");
        turner = &band.AddComponent<BandTurner>();
        const Quaternion laidOut = BandTurner::AlongBand(Vector3::right);
        for (int i = 0; i < kBones; ++i) {
            SceneObject& object = SceneObject::Create("Bone" + std::to_string(i));
            object.transform().SetPositionAndRotation({5 + 0.25f * i, 3, 0}, laidOut);
            object.transform().SetLocalScale({kScale, kScale, kScale});
            auto& bone = object.AddComponent<Rigidbody>();
            bone.SetIsKinematic(i == 0 || i == kBones - 1);
            turner->bones.push_back(&bone);
        }
        const bool toPrevious = GetParam().hingedToPrevious;
        for (int i = 0; i + 1 < kBones; ++i) {
            auto& joint = turner->bones[toPrevious ? i + 1 : i]->sceneObject().AddComponent<HingeJoint>();
            joint.SetAxis(Vector3::forward);
            joint.SetConnectedBody(turner->bones[toPrevious ? i : i + 1]);
            joints.push_back(&joint);
        }
    }

    void Place(float distance) {
        Step();
        turner->bones.front()->MovePosition(Vector3::zero);
        turner->bones.back()->MovePosition({distance, 0, 0});
        for (HingeJoint* joint : joints) {
            if (joint->connectedBody() != turner->bones.back()) {
                Engine::Tweening::ConnectedAnchorTo(*joint, {0, 0.002f, 0}, 1);
            }
        }
    }

    // The largest distance of a bone from the line between the pins.
    float OffLine() const {
        float off = 0;
        for (const Rigidbody* bone : turner->bones) {
            const Vector3 at = bone->position();
            off = std::max(off, Vector3{0, at.y, at.z}.magnitude());
        }
        return off;
    }

    BandTurner* turner = nullptr;
    std::vector<HingeJoint*> joints;
};

TEST_P(RubberChainTest, GoesTautBetweenItsPinsWithinAboutASecondAndThenHoldsStill) {
    const float distance = GetParam().pinDistance;
    Place(distance);
    RunFor(1.5f);
    EXPECT_LT(OffLine(), 0.05f);
    for (const Rigidbody* bone : turner->bones) {
        EXPECT_GE(bone->position().x, -0.01f) << bone->name();
        EXPECT_LE(bone->position().x, distance + 0.01f) << bone->name();
    }

    // From now on no bone moves or turns away from the band's direction.
    std::vector<Vector3> before(kBones);
    float moved = 0;
    float turned = 0;
    for (int step = 0; step < 100; ++step) {
        for (int i = 0; i < kBones; ++i) before[i] = turner->bones[i]->position();
        Step();
        for (int i = 0; i < kBones; ++i) {
            moved = std::max(moved, Vector3::Distance(before[i], turner->bones[i]->position()));
            turned = std::max(turned, Quaternion::Angle(turner->turn, turner->bones[i]->rotation()));
        }
    }
    EXPECT_LT(moved, 1e-3f);
    EXPECT_LT(turned, 1.0f);
    EXPECT_LT(OffLine(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Bands, RubberChainTest,
                         ::testing::Values(BandCase{2, false}, BandCase{20, false}, BandCase{2, true},
                                           BandCase{20, true}),
                         [](const auto& info) {
                             return "Pins" + std::to_string(static_cast<int>(info.param.pinDistance)) + "Apart" +
                                    (info.param.hingedToPrevious ? "HingedBack" : "HingedForward");
                         });

}  // namespace HingeJointTests

ENGINE_REGISTER_TYPE(HingeJointTests::BandTurner, "HingeJointTests.BandTurner").Base<Engine::ScriptedComponent>();
