/*
 * Stores a hinge joint's settings and passes each change on to the physics world the joint is in.
 * Setters record their value first and then call Reconnect or ApplyAnchors, which read the joint's
 * fields. While world_ is null only the fields change, and OnEnable later hands the joint over
 * through PhysicsWorld::Add.
 */
#include "Engine/Physics/HingeJoint.h"

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

HingeJoint::HingeJoint() = default;
HingeJoint::~HingeJoint() = default;

void HingeJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    // Lets TryConnect tell a body that has since been destroyed, which holds nothing, from no body
    // at all, which hinges to the world.
    linksToBody_ = body != nullptr;
    anchorConfigured_ = false;
    if (world_ != nullptr) world_->Reconnect(*this);
}

void HingeJoint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    anchorConfigured_ = false;
    if (world_ != nullptr) world_->Reconnect(*this);
}

void HingeJoint::SetAxis(const Vector3& axis) {
    if (axis.sqrMagnitude() < 1e-10f) throw std::invalid_argument("HingeJoint.SetAxis: the axis must not be zero");
    axis_ = axis;
    // Reconnecting takes the bodies' present relative pose as the new rest pose; the connected
    // anchor is kept.
    if (world_ != nullptr) world_->Reconnect(*this);
}

void HingeJoint::SetConnectedAnchor(const Vector3& connectedAnchor) {
    connectedAnchor_ = connectedAnchor;
    // Marks the given anchor as settled, so a later TryConnect does not compute over it.
    anchorConfigured_ = true;
    if (world_ != nullptr) world_->ApplyAnchors(*this);
}

void HingeJoint::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    if (autoConfigure == autoConfigureConnectedAnchor_) return;
    autoConfigureConnectedAnchor_ = autoConfigure;
    if (autoConfigure) {
        anchorConfigured_ = false;
        if (world_ != nullptr) world_->Reconnect(*this);
    }
}

void HingeJoint::OnEnable() {
    anchorConfigured_ = false;
    linksToBody_ = connectedBody_.get() != nullptr;
    Current().GetSubsystem<PhysicsWorld>().Add(*this);
}

void HingeJoint::OnDisable() {
    if (world_ != nullptr) world_->Remove(*this);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::HingeJoint, "Engine.HingeJoint")
    .Base<Engine::Component>()
    .Field("connectedBody", &Engine::HingeJoint::connectedBody_)
    .Field("anchor", &Engine::HingeJoint::anchor_)
    .Field("axis", &Engine::HingeJoint::axis_)
    .Field("connectedAnchor", &Engine::HingeJoint::connectedAnchor_)
    .Field("autoConfigureConnectedAnchor", &Engine::HingeJoint::autoConfigureConnectedAnchor_);
