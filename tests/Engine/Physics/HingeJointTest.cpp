#include <gtest/gtest.h>

#include <array>

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Rigidbody.h"
#include "PhysicsScene.h"

using Engine::HingeJoint;
using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Five bodies in a row along x, one unit apart, at a scale of 1/30 (anchors
// are in local units: one world unit is 30 of them). The ends are kinematic;
// each later body hangs on the one before by a hinge about z, and the three
// links between fall under gravity, damped so that they come to rest.
class HingeJointTest : public PhysicsTests::PhysicsTest {
protected:
    static constexpr float kScale = 1.0f / 30;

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
            EXPECT_LT(links[i]->velocity().magnitude(), 0.05f);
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
    RunFor(3);
    ExpectHangingBetweenTheEnds(1);

    links[4]->MovePosition({1.5f, 0, 0});
    for (HingeJoint* joint : joints) joint->SetConnectedAnchor({15, 0, 0});
    RunFor(3);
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

}  // namespace
namespace {
TEST_F(HingeJointTest, Debug) {
    if (getenv("WORLD")) joints[0]->SetConnectedBody(nullptr);
    if (getenv("DYN")) links[0]->SetIsKinematic(false), links[0]->SetMass(1000), links[0]->SetUseGravity(false);
    links[4]->MovePosition({3, 0, 0});
    for (int k = 0; k < 8; ++k) {
        RunFor(0.5f);
        for (int i = 0; i < 5; ++i) {
            auto p = links[i]->position(); auto r = links[i]->rotation().eulerAngles();
            printf("%d: (%.3f %.3f %.3f) rot (%.1f %.1f %.1f) | ", i, p.x, p.y, p.z, r.x, r.y, r.z);
        }
        printf("\n");
    }
}
}
