/*
 * Tweens a rigidbody's position and a hinge joint's connected anchor, and checks the values on the
 * way and at the end. Bodies come from Body, which places the object before adding the rigidbody
 * to it. The last part destroys the joint's object during a tween and expects no error in the log.
 */
#include "Engine/Tweening/PhysicsTweens.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Rigidbody.h"
#include "Support/EngineTest.h"

namespace {

namespace Tweening = Engine::Tweening;
using Engine::Rigidbody;
using Engine::Vector3;
using Kestrow::Easing::Ease;

class PhysicsTweensTest : public EngineTest {
protected:
    Rigidbody& Body(const char* name, const Vector3& position) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.transform().SetPosition(position);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        // A kinematic body is not moved by gravity or joint forces, so its position changes only
        // through the tween.
        body.SetIsKinematic(true);
        return body;
    }
};

TEST_F(PhysicsTweensTest, ARigidbodyTweenMovesTheBodyThroughThePhysicsSteps) {
    Rigidbody& end = Body("End", {0, 0, 0});
    Tweening::RigidbodyMoveTo(end, {3, 1, 0}, 0.5f).SetEase(Ease::Linear);
    RunFor(0.25f);
    // Half of the 0.5 s has passed, so x is half of 3. At 6 units per second the tolerance of 0.1
    // covers about 0.017 s of travel.
    EXPECT_NEAR(end.position().x, 1.5f, 0.1f) << "within a frame and a step of the tween";
    RunFor(0.5f);
    EXPECT_NEAR(end.position().x, 3, 1e-3f);
    EXPECT_NEAR(end.position().y, 1, 1e-3f);
}

TEST_F(PhysicsTweensTest, AConnectedAnchorTweenReachesItsValueAndStopsWithTheJointsObject) {
    Rigidbody& anchor = Body("Anchor", {0, 0, 0});
    Rigidbody& bone = Body("Bone", {1, 0, 0});
    Engine::HingeJoint& joint = bone.sceneObject().AddComponent<Engine::HingeJoint>();
    joint.SetConnectedBody(&anchor);
    Tick();
    const Tweening::Tween drawIn = Tweening::ConnectedAnchorTo(joint, Vector3::zero, 1);
    RunFor(1);
    EXPECT_EQ(joint.connectedAnchor(), Vector3::zero);
    EXPECT_FALSE(drawIn.IsActive());

    const Tweening::Tween cut = Tweening::ConnectedAnchorTo(joint, {1, 0, 0}, 1);
    RunFor(0.5f);
    // The joint is a component of the bone's object, so it goes too, halfway through the 1 s
    // tween.
    Engine::Destroy(bone.sceneObject());
    RunFor(0.5f);
    EXPECT_FALSE(cut.IsActive());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
