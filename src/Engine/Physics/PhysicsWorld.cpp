// The physics world: its Bullet worlds, the fixed step, and the colliders'
// place in both worlds. Bodies, joints and queries are in the files beside.
#include "Engine/Physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

using detail::FromBullet;
using detail::ToBullet;

namespace {

constexpr int kSolverIterations = 20;
constexpr std::size_t kInitialOverlaps = 256;
constexpr std::size_t kInitialHits = 64;

Collider& ColliderOf(const btBroadphaseProxy& proxy) {
    return *static_cast<Collider*>(static_cast<const btCollisionObject*>(proxy.m_clientObject)->getUserPointer());
}

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

bool SameScale(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

int FindChild(const btCompoundShape& compound, const btCollisionShape* shape) {
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i) == shape) return i;
    }
    return -1;
}

// Static objects never move on their own: they sleep, so the query world
// updates their bounds only when they are placed.
void SetQueryActivity(btCollisionObject& object, bool moving) {
    object.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

}  // namespace

// Lets the query world pair only colliders that can make a trigger contact.
struct PhysicsWorld::TriggerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return FormsTriggerPair(ColliderOf(*a), ColliderOf(*b));
    }
};

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())),
      triggerFilter_(std::make_unique<TriggerFilter>()),
      queryDispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      queryBroadphase_(std::make_unique<btDbvtBroadphase>()),
      queries_(std::make_unique<btCollisionWorld>(queryDispatcher_.get(), queryBroadphase_.get(),
                                                  configuration_.get())),
      gravity_(runtime.project().gravity) {
    dynamics_->getSolverInfo().m_numIterations = kSolverIterations;
    dynamics_->setGravity(ToBullet(gravity_));
    queries_->setForceUpdateAllAabbs(false);
    queries_->getPairCache()->setOverlapFilterCallback(triggerFilter_.get());
    overlaps_.reserve(kInitialOverlaps);
    hits_.reserve(kInitialHits);
}

PhysicsWorld::~PhysicsWorld() {
    // Objects leave before the engine ends; whatever is still here is only
    // taken out of Bullet, without callbacks.
    for (HingeJoint* joint : joints_) {
        Disconnect(*joint);
        joint->world_ = nullptr;
    }
    for (Collider* collider : colliders_) {
        Withdraw(*collider);
        collider->world_ = nullptr;
    }
    for (Rigidbody* body : bodies_) {
        dynamics_->removeRigidBody(body->body_.get());
        body->world_ = nullptr;
    }
}

void PhysicsWorld::PhysicsStep(float fixedDeltaTime) {
    if (stepping_) return;
    stepping_ = true;
    const Vector3 gravity = runtime_.project().gravity;
    if (!SameScale(gravity, gravity_)) {
        gravity_ = gravity;
        dynamics_->setGravity(ToBullet(gravity_));
        for (Rigidbody* body : bodies_) ApplyGravity(*body);
    }
    for (HingeJoint* joint : joints_) TryConnect(*joint);
    for (Rigidbody* body : bodies_) PrepareBody(*body);
    SyncMovedColliders();
    dynamics_->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    for (Rigidbody* body : bodies_) WriteBack(*body);
    SyncMovedColliders();
    CollectTriggerOverlaps();
    triggers_.Advance(overlaps_);
    stepping_ = false;
}

// Colliders -----------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_ != nullptr) return;
    if (!collider.shape_) collider.shape_ = collider.MakeShape();
    if (!collider.queryObject_) {
        collider.queryObject_ = std::make_unique<btCollisionObject>();
        collider.queryObject_->setUserPointer(&collider);
        collider.queryObject_->setCollisionShape(collider.shape_.get());
    }
    collider.world_ = this;
    colliders_.push_back(&collider);
    Insert(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world_ != this) return;
    Withdraw(collider);
    std::erase(colliders_, &collider);
    collider.world_ = nullptr;
    triggers_.Forget(collider);
}

void PhysicsWorld::Reshape(Collider& collider) { Sync(collider, true); }

void PhysicsWorld::Rebind(Collider& collider) {
    Withdraw(collider);
    Insert(collider);
}

void PhysicsWorld::Insert(Collider& collider) {
    collider.body_ = FindBodyFor(collider);
    Rigidbody* body = collider.body_;
    const bool staticSolid = !collider.isTrigger_ && body == nullptr;
    if (!collider.isTrigger_ && body != nullptr) {
        body->shape_->addChildShape(btTransform::getIdentity(), collider.shape_.get());
    }
    if (staticSolid && !collider.staticObject_) {
        collider.staticObject_ = std::make_unique<btCollisionObject>();
        collider.staticObject_->setUserPointer(&collider);
        collider.staticObject_->setCollisionShape(collider.shape_.get());
    }
    Sync(collider, true);
    if (staticSolid) {
        dynamics_->addCollisionObject(collider.staticObject_.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    SetQueryActivity(*collider.queryObject_, body != nullptr);
    queries_->addCollisionObject(collider.queryObject_.get());
}

void PhysicsWorld::Withdraw(Collider& collider) {
    queries_->removeCollisionObject(collider.queryObject_.get());
    if (collider.staticObject_ && collider.staticObject_->getBroadphaseHandle() != nullptr) {
        dynamics_->removeCollisionObject(collider.staticObject_.get());
    }
    if (Rigidbody* body = collider.body_) {
        if (FindChild(*body->shape_, collider.shape_.get()) >= 0) {
            body->shape_->removeChildShape(collider.shape_.get());
            RefreshBodyShape(*body);
        }
    }
    collider.body_ = nullptr;
}

void PhysicsWorld::Sync(Collider& collider, bool refit) {
    Transform& transform = collider.transform();
    const Vector3 scale = transform.lossyScale();
    const bool rescaled = refit || !SameScale(scale, collider.fittedScale_);
    if (rescaled) {
        collider.FitShape(*collider.shape_, Abs(scale));
        collider.fittedScale_ = scale;
    }
    const Quaternion objectRotation = transform.rotation();
    const Vector3 offset = Vector3::Scale(collider.center_, scale);
    const btTransform pose =
        ToBullet(transform.position() + objectRotation * offset, objectRotation * collider.shapeRotation());

    collider.queryObject_->setWorldTransform(pose);
    if (collider.queryObject_->getBroadphaseHandle() != nullptr) queries_->updateSingleAabb(collider.queryObject_.get());
    if (!collider.isTrigger_) {
        if (Rigidbody* body = collider.body_) {
            btTransform local;
            if (&body->sceneObject() == &collider.sceneObject()) {
                local = ToBullet(offset, collider.shapeRotation());
            } else {
                const Transform& bodyTransform = body->transform();
                local = ToBullet(bodyTransform.position(), bodyTransform.rotation()).inverse() * pose;
            }
            const int child = FindChild(*body->shape_, collider.shape_.get());
            if (rescaled || !(body->shape_->getChildTransform(child) == local)) {
                body->shape_->updateChildTransform(child, local, true);
                RefreshBodyShape(*body);
            }
        } else {
            collider.staticObject_->setWorldTransform(pose);
            if (collider.staticObject_->getBroadphaseHandle() != nullptr) {
                dynamics_->updateSingleAabb(collider.staticObject_.get());
            }
        }
    }
    collider.syncedVersion_ = transform.worldVersion();
}

void PhysicsWorld::SyncMovedColliders() {
    for (Collider* collider : colliders_) {
        if (collider->transform().worldVersion() != collider->syncedVersion_) Sync(*collider, false);
    }
}

Rigidbody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
    for (const Transform* at = &collider.transform(); at != nullptr; at = at->parent()) {
        if (Rigidbody* body = at->sceneObject().GetComponent<Rigidbody>()) {
            return body->world_ == this ? body : nullptr;
        }
    }
    return nullptr;
}

// At least one trigger, at least one body, and not two colliders of one body.
bool PhysicsWorld::FormsTriggerPair(const Collider& a, const Collider& b) {
    if (!a.isTrigger_ && !b.isTrigger_) return false;
    if (a.body_ == nullptr && b.body_ == nullptr) return false;
    return a.body_ != b.body_;
}

}  // namespace Engine
