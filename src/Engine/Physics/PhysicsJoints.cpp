// The physics world's side of hinge joints: a Bullet hinge between two live
// bodies (or a body and the world), built when both are in the world and
// taken down when either leaves.
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Platform/Log.h"

namespace Engine {

using detail::ToBullet;

namespace {

float Unscale(float value, float scale) { return std::fabs(scale) > 1e-6f ? value / scale : 0.0f; }

Vector3 Unscale(const Vector3& v, const Vector3& scale) {
    return {Unscale(v.x, scale.x), Unscale(v.y, scale.y), Unscale(v.z, scale.z)};
}

// The own anchor in the own body's frame (scaled, not turned).
Vector3 OwnPivot(const HingeJoint& joint, const Rigidbody& own) {
    return Vector3::Scale(joint.anchor(), own.transform().lossyScale());
}

// The connected anchor in the connected body's frame, or in the world.
Vector3 ConnectedPivot(const HingeJoint& joint, const Rigidbody* connected) {
    if (connected == nullptr) return joint.connectedAnchor();
    return Vector3::Scale(joint.connectedAnchor(), connected->transform().lossyScale());
}

}  // namespace

void PhysicsWorld::Add(HingeJoint& joint) {
    if (joint.world_ != nullptr) return;
    joint.world_ = this;
    joints_.push_back(&joint);
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    if (own == nullptr) {
        Log::Warning("HingeJoint on " + joint.name() + " has no Rigidbody on its object and holds nothing", &joint);
    } else if (own == joint.connectedBody()) {
        Log::Error("HingeJoint on " + joint.name() + " is connected to its own Rigidbody and holds nothing", &joint);
    }
    TryConnect(joint);
}

void PhysicsWorld::Remove(HingeJoint& joint) {
    if (joint.world_ != this) return;
    Disconnect(joint);
    std::erase(joints_, &joint);
    joint.world_ = nullptr;
}

void PhysicsWorld::Reconnect(HingeJoint& joint) {
    Disconnect(joint);
    TryConnect(joint);
}

// Bullet's hinge turns about the z axis of its frames: the own frame sits at
// the anchor with z along the axis, the connected frame at the connected
// anchor, turned so that the bodies' present relative pose is the rest pose.
void PhysicsWorld::TryConnect(HingeJoint& joint) {
    if (joint.constraint_) return;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    if (own == nullptr || own->world_ != this) return;
    Rigidbody* connected = joint.connectedBody();
    if (joint.linksToBody_ && connected == nullptr) return;
    if (connected == own || (connected != nullptr && connected->world_ != this)) return;

    const Transform& ownTransform = own->transform();
    const Vector3 pivot = OwnPivot(joint, *own);
    if (joint.autoConfigureConnectedAnchor_ && !joint.anchorConfigured_) {
        const Vector3 worldAnchor = ownTransform.position() + ownTransform.rotation() * pivot;
        if (connected != nullptr) {
            const Transform& other = connected->transform();
            joint.connectedAnchor_ =
                Unscale(Quaternion::Inverse(other.rotation()) * (worldAnchor - other.position()), other.lossyScale());
        } else {
            joint.connectedAnchor_ = worldAnchor;
        }
        joint.anchorConfigured_ = true;
    }
    const Quaternion axisTurn = Quaternion::FromToRotation(Vector3::forward, joint.axis_);
    const Quaternion worldFrame = ownTransform.rotation() * axisTurn;
    const btTransform ownFrame(ToBullet(axisTurn), ToBullet(pivot));
    const Quaternion connectedFrameTurn =
        connected != nullptr ? Quaternion::Inverse(connected->transform().rotation()) * worldFrame : worldFrame;
    const btTransform connectedFrame(ToBullet(connectedFrameTurn), ToBullet(ConnectedPivot(joint, connected)));

    if (connected != nullptr) {
        joint.constraint_ = std::make_unique<btHingeConstraint>(*own->body_, *connected->body_, ownFrame, connectedFrame);
    } else {
        joint.constraint_ = std::make_unique<btHingeConstraint>(*own->body_, ownFrame);
        joint.constraint_->setFrames(ownFrame, connectedFrame);
    }
    dynamics_->addConstraint(joint.constraint_.get(), true);
    joint.ownBody_ = own;
    joint.connectedLive_ = connected;
}

void PhysicsWorld::Disconnect(HingeJoint& joint) {
    if (!joint.constraint_) return;
    dynamics_->removeConstraint(joint.constraint_.get());
    joint.constraint_.reset();
    joint.ownBody_ = nullptr;
    joint.connectedLive_ = nullptr;
}

void PhysicsWorld::ApplyAnchors(HingeJoint& joint) {
    if (!joint.constraint_) return;
    btTransform ownFrame = joint.constraint_->getAFrame();
    btTransform connectedFrame = joint.constraint_->getBFrame();
    ownFrame.setOrigin(ToBullet(OwnPivot(joint, *joint.ownBody_)));
    connectedFrame.setOrigin(ToBullet(ConnectedPivot(joint, joint.connectedLive_)));
    joint.constraint_->setFrames(ownFrame, connectedFrame);
}

}  // namespace Engine
