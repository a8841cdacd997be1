// The physics world's side of rigid bodies: entering and leaving, their role
// (kinematic or simulated), mass, damping and gravity, and the hand-over
// between transforms and Bullet around each step.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Reflection/TypeOf.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Platform/Log.h"

namespace Engine {

using detail::FromBullet;
using detail::ToBullet;

namespace {

// The inertia of a body without solid colliders: a solid ball of radius 0.5.
constexpr float kShapelessInertiaPerMass = 0.1f;

// Bullet damps by (1 - d)^dt per step; a drag of k per second should take the
// fraction k * dt of the velocity away each step.
btScalar BulletDamping(float drag, float fixedDeltaTime) {
    if (!(drag > 0) || !(fixedDeltaTime > 0)) return 0;
    const float kept = 1.0f - drag * fixedDeltaTime;
    if (kept <= 0) return 1;
    return 1.0f - std::pow(kept, 1.0f / fixedDeltaTime);
}

int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* at = transform.parent(); at != nullptr; at = at->parent()) ++depth;
    return depth;
}

}  // namespace

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.world_ != nullptr) return;
    if (!(std::isfinite(body.mass_) && body.mass_ > 0)) {
        Log::Error("Rigidbody: the mass must be positive, got " + std::to_string(body.mass_) + "; using 1", &body);
        body.mass_ = 1;
    }
    if (!body.shape_) body.shape_ = std::make_unique<btCompoundShape>(false, 0);
    if (!body.body_) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.shape_.get());
        body.body_ = std::make_unique<btRigidBody>(info);
        body.body_->setUserPointer(&body);
        body.body_->setFlags(body.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    const Transform& transform = body.transform();
    const btTransform pose = ToBullet(transform.position(), transform.rotation());
    body.body_->setWorldTransform(pose);
    body.body_->setInterpolationWorldTransform(pose);
    body.depth_ = DepthOf(transform);
    const auto at = std::upper_bound(bodies_.begin(), bodies_.end(), body.depth_,
                                     [](int depth, const Rigidbody* other) { return depth < other->depth_; });
    bodies_.insert(at, &body);
    body.world_ = this;
    body.syncedVersion_ = transform.worldVersion();
    ApplyMode(body);
    RebindSubtree(transform);
    for (HingeJoint* joint : joints_) TryConnect(*joint);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.world_ != this) return;
    if (!body.isKinematic_) {
        body.velocity_ = FromBullet(body.body_->getLinearVelocity());
        body.angularVelocity_ = FromBullet(body.body_->getAngularVelocity());
    }
    for (HingeJoint* joint : joints_) {
        if (joint->ownBody_ == &body || joint->connectedLive_ == &body) Disconnect(*joint);
    }
    dynamics_->removeRigidBody(body.body_.get());
    std::erase(bodies_, &body);
    body.world_ = nullptr;
    body.movePosition_.reset();
    body.moveRotation_.reset();
    RebindSubtree(body.transform());
}

// Only the colliders at or below a body's object can belong to it, so a body
// that comes or goes rebinds those and leaves the rest of the world alone.
void PhysicsWorld::RebindSubtree(const Transform& root) {
    for (const auto& component : root.sceneObject().components()) {
        auto* collider = ObjectAs<Collider>(component.get());
        if (collider != nullptr && collider->world_ == this && FindBodyFor(*collider) != collider->body_) {
            Rebind(*collider);
        }
    }
    for (const Transform* child : root.children()) RebindSubtree(*child);
}

// Bullet files kinematic and simulated bodies in different broadphase groups,
// so a body changing role leaves the world and enters it again.
void PhysicsWorld::ApplyMode(Rigidbody& body) {
    btRigidBody& bullet = *body.body_;
    if (bullet.isInWorld()) dynamics_->removeRigidBody(&bullet);
    const btVector3 zero(0, 0, 0);
    if (body.isKinematic_) {
        bullet.setCollisionFlags(bullet.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        bullet.setMassProps(0, zero);
        bullet.updateInertiaTensor();
        bullet.setLinearVelocity(zero);
        bullet.setAngularVelocity(zero);
    } else {
        bullet.setCollisionFlags(bullet.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        ApplyMass(body);
        bullet.setLinearVelocity(ToBullet(body.velocity_));
        bullet.setAngularVelocity(ToBullet(body.angularVelocity_));
    }
    ApplyDamping(body);
    ApplyGravity(body);
    bullet.setInterpolationWorldTransform(bullet.getWorldTransform());
    dynamics_->addRigidBody(&bullet);
    bullet.forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::ApplyMass(Rigidbody& body) {
    if (body.isKinematic_) return;
    btVector3 inertia(1, 1, 1);
    if (body.shape_->getNumChildShapes() > 0) {
        body.shape_->calculateLocalInertia(body.mass_, inertia);
    } else {
        inertia *= kShapelessInertiaPerMass * body.mass_;
    }
    body.body_->setMassProps(body.mass_, inertia);
    body.body_->updateInertiaTensor();
}

void PhysicsWorld::ApplyDamping(Rigidbody& body) {
    const float step = runtime_.clock().fixedDeltaTime;
    body.body_->setDamping(BulletDamping(body.drag_, step), BulletDamping(body.angularDrag_, step));
}

void PhysicsWorld::ApplyGravity(Rigidbody& body) {
    body.body_->setGravity(body.useGravity_ ? ToBullet(gravity_) : btVector3(0, 0, 0));
}

// After the solid colliders of a body changed: its bounds and inertia follow,
// and Bullet meets the collider's own shape where it is the only one and sits
// at the body's centre, so that its dedicated contact algorithms apply. The
// inertia stays the compound's either way.
void PhysicsWorld::RefreshBodyShape(Rigidbody& body) {
    btCompoundShape& compound = *body.shape_;
    compound.recalculateLocalAabb();
    btCollisionShape* wanted = &compound;
    if (compound.getNumChildShapes() == 1 && compound.getChildTransform(0) == btTransform::getIdentity()) {
        wanted = compound.getChildShape(0);
    }
    btRigidBody& bullet = *body.body_;
    const bool inWorld = bullet.isInWorld();
    if (bullet.getCollisionShape() != wanted) {
        // A new shape needs new contact algorithms: the body's pairs go.
        if (inWorld) dynamics_->removeRigidBody(&bullet);
        bullet.setCollisionShape(wanted);
        if (inWorld) {
            dynamics_->addRigidBody(&bullet);
            bullet.forceActivationState(DISABLE_DEACTIVATION);
        }
    }
    ApplyMass(body);
    if (inWorld) dynamics_->updateSingleAabb(&bullet);
}

// Before the step: a transform moved by code teleports its body; pending
// moves take effect. A kinematic move keeps the previous pose as the start of
// the motion, so Bullet derives the body's velocity from it. A simulated body
// turned by MoveRotation stops spinning: its turn is given, and a spin that
// the joints build up against a pose reset every step would only grow and
// throw the body about within each step.
void PhysicsWorld::PrepareBody(Rigidbody& body) {
    btRigidBody& bullet = *body.body_;
    const Transform& transform = body.transform();
    if (transform.worldVersion() != body.syncedVersion_) {
        const btTransform pose = ToBullet(transform.position(), transform.rotation());
        bullet.setWorldTransform(pose);
        bullet.setInterpolationWorldTransform(pose);
    }
    if (!body.movePosition_ && !body.moveRotation_) return;
    btTransform target = bullet.getWorldTransform();
    if (body.movePosition_) target.setOrigin(ToBullet(*body.movePosition_));
    if (body.moveRotation_) target.setRotation(ToBullet(body.moveRotation_->normalized()));
    bullet.setWorldTransform(target);
    if (body.isKinematic_) return;
    bullet.setInterpolationWorldTransform(target);
    if (body.moveRotation_) bullet.setAngularVelocity(btVector3(0, 0, 0));
}

// After the step: transforms follow simulated bodies and moved kinematic ones.
void PhysicsWorld::WriteBack(Rigidbody& body) {
    btRigidBody& bullet = *body.body_;
    Transform& transform = body.transform();
    const bool moved = body.movePosition_ || body.moveRotation_;
    if (!body.isKinematic_ || moved) {
        const btTransform& pose = bullet.getWorldTransform();
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    }
    if (body.isKinematic_ && moved) {
        body.velocity_ = FromBullet(bullet.getLinearVelocity());
        body.angularVelocity_ = FromBullet(bullet.getAngularVelocity());
    }
    if (!body.isKinematic_) dynamics_->updateSingleAabb(&bullet);  // for the trigger pairs after the step
    body.movePosition_.reset();
    body.moveRotation_.reset();
    body.syncedVersion_ = transform.worldVersion();
}

// Between steps, for ray casts: a transform moved by code places its body at
// once, as the next step would.
void PhysicsWorld::SyncMovedBodies() {
    for (Rigidbody* body : bodies_) {
        const Transform& transform = body->transform();
        if (transform.worldVersion() == body->syncedVersion_) continue;
        const btTransform pose = ToBullet(transform.position(), transform.rotation());
        body->body_->setWorldTransform(pose);
        body->body_->setInterpolationWorldTransform(pose);
        dynamics_->updateSingleAabb(body->body_.get());
        body->syncedVersion_ = transform.worldVersion();
    }
}

}  // namespace Engine
