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
// Room for the broadphase's tree walks, which otherwise grow their stacks
// now and then as the trees deepen (in the middle of a frame).
constexpr int kTreeWalkStack = 8192;
// The broadphase group of triggers: their pairs are tested exactly after
// the step and never reach Bullet's contact algorithms.
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Exact comparison without tolerance, so any change counts. PhysicsStep uses it for gravity too.
bool SameScale(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Children are looked up by pointer each time because Bullet fills the gap left by a removed child
// with the last one, so a stored index would go stale.
int FindChild(const btCompoundShape& compound, const btCollisionShape* shape) {
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i) == shape) return i;
    }
    return -1;
}

bool IsTrigger(const btBroadphaseProxy& proxy) { return (proxy.m_collisionFilterGroup & kTriggerGroup) != 0; }

const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

// The body a broadphase object moves with: a body itself, or the body of a
// collider's own object (nullptr when static).
Rigidbody* BodyOf(const btCollisionObject& object) {
    // The user pointer's type depends on the object: Add(Rigidbody&) stores a Rigidbody, Insert
    // stores a Collider. The internal type has to be checked before the cast.
    if (object.getInternalType() == btCollisionObject::CO_RIGID_BODY) {
        return static_cast<Rigidbody*>(object.getUserPointer());
    }
    return static_cast<Collider*>(object.getUserPointer())->attachedRigidbody();
}

// Bullet's own pairing of solids, by group and mask.
bool GroupsMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) != 0 &&
           (b.m_collisionFilterGroup & a.m_collisionFilterMask) != 0;
}

// Solid pairs go to Bullet's contact algorithms; trigger pairs do not.
void SolidPairsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // The pair stays in the pair cache, where CollectTriggerOverlaps finds it after the step.
    if (IsTrigger(*pair.m_pProxy0) || IsTrigger(*pair.m_pProxy1)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Objects that never move on their own (triggers and static solids) sleep,
// so the world updates their bounds only when Sync places them.
void SetSleeping(btCollisionObject& object) { object.forceActivationState(ISLAND_SLEEPING); }

}  // namespace

// Pairs solids as Bullet does; a trigger with anything that can make a
// trigger contact with it: at least one side on a body, not both on one.
struct PhysicsWorld::PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Triggers are paired by their bodies alone; groups and masks count only between solids.
        if (!IsTrigger(*a) && !IsTrigger(*b)) return GroupsMeet(*a, *b);
        Rigidbody* bodyA = BodyOf(ObjectOf(*a));
        Rigidbody* bodyB = BodyOf(ObjectOf(*b));
        return (bodyA != nullptr || bodyB != nullptr) && bodyA != bodyB;
    }
};

// The dynamics world keeps raw pointers to the configuration, dispatcher, broadphase and solver,
// so they must be built before it and outlive it. The order of the member declarations decides
// this, not the order of this list.
PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())),
      pairFilter_(std::make_unique<PairFilter>()),
      gravity_(runtime.project().gravity) {
    dynamics_->getSolverInfo().m_numIterations = kSolverIterations;
    dynamics_->setGravity(ToBullet(gravity_));
    // Bullet then refreshes the bounds of active objects only, so code that places a sleeping
    // object must call updateSingleAabb itself.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    dispatcher_->setNearCallback(SolidPairsOnly);
    for (btDbvt& tree : static_cast<btDbvtBroadphase&>(*broadphase_).m_sets) tree.m_stkStack.reserve(kTreeWalkStack);
    overlaps_.reserve(kInitialOverlaps);
    hits_.reserve(kInitialHits);
}

PhysicsWorld::~PhysicsWorld() {
    // Objects leave before the engine ends; whatever is still here is only
    // taken out of Bullet, without callbacks.
    for (HingeJoint* joint : joints_) {
        // Joints go first, while the bodies their constraints refer to are still in the world.
        // Remove would erase from the list being walked, so its steps are done directly.
        Disconnect(*joint);
        joint->world_ = nullptr;
    }
    for (Collider* collider : colliders_) {
        // Withdraw may still change a body's shape and put the body back into Bullet, so bodies
        // are taken out after the colliders.
        Withdraw(*collider);
        collider->world_ = nullptr;
    }
    for (Rigidbody* body : bodies_) {
        dynamics_->removeRigidBody(body->body_.get());
        body->world_ = nullptr;
    }
}

void PhysicsWorld::PhysicsStep(float fixedDeltaTime) {
    // A call made from within a running step does nothing.
    if (stepping_) return;
    stepping_ = true;
    const Vector3 gravity = runtime_.project().gravity;
    if (!SameScale(gravity, gravity_)) {
        gravity_ = gravity;
        dynamics_->setGravity(ToBullet(gravity_));
        // Bodies carry the flag that disables world gravity, so each gets its own value, zero
        // where useGravity_ is off.
        for (Rigidbody* body : bodies_) ApplyGravity(*body);
    }
    // Gives joints that could not connect earlier another try; connected ones return at once.
    for (HingeJoint* joint : joints_) TryConnect(*joint);
    // Bodies take their new poses before the colliders are synced, so bounds refreshed by Sync
    // belong to the pose the step starts from.
    for (Rigidbody* body : bodies_) PrepareBody(*body);
    SyncMovedColliders();
    // Zero substeps makes Bullet advance once by exactly the given time, without accumulating or
    // interpolating.
    dynamics_->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    // bodies_ is sorted by the depth recorded on entry, parents first. Writing a parent moves its
    // children's transforms, so a child body must write its own pose afterwards.
    for (Rigidbody* body : bodies_) WriteBack(*body);
    // Triggers and other colliders whose transforms were carried along by the write-back are
    // placed again before overlaps are tested.
    SyncMovedColliders();
    CollectTriggerOverlaps();
    triggers_.Advance(overlaps_);
    stepping_ = false;
}

// Colliders -----------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_ != nullptr) return;
    if (!collider.shape_) {
        collider.shape_ = collider.MakeShape();
        // ColliderAt and ForEachCollider find their way from a Bullet shape back to its collider
        // through this pointer.
        collider.shape_->setUserPointer(&collider);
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

// Forces a refit, since the collider's dimensions can change while its scale, which Sync compares,
// stays the same.
void PhysicsWorld::Reshape(Collider& collider) { Sync(collider, true); }

// Moves the collider to the body that now owns it, or to none. Its shape and its place in
// colliders_ are kept.
void PhysicsWorld::Rebind(Collider& collider) {
    Withdraw(collider);
    Insert(collider);
}

void PhysicsWorld::Insert(Collider& collider) {
    collider.body_ = FindBodyFor(collider);
    Rigidbody* body = collider.body_;
    const bool bodySolid = !collider.isTrigger_ && body != nullptr;
    if (bodySolid) {
        // The identity pose is a placeholder. The child has to exist before Sync below, which
        // looks it up and gives it its real pose.
        body->shape_->addChildShape(btTransform::getIdentity(), collider.shape_.get());
    } else if (!collider.object_) {
        // Created once and kept: a collider that later becomes a body's solid child leaves it
        // unused outside Bullet until it is needed again.
        collider.object_ = std::make_unique<btCollisionObject>();
        collider.object_->setUserPointer(&collider);
        collider.object_->setCollisionShape(collider.shape_.get());
    }
    // Fits and places the shape before the object enters the world, so the broadphase receives the
    // right bounds.
    Sync(collider, true);
    if (bodySolid) return;
    btCollisionObject& object = *collider.object_;
    if (collider.isTrigger_) {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        dynamics_->addCollisionObject(&object, kTriggerGroup, btBroadphaseProxy::AllFilter);
    } else {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // The mask leaves out the static group, so two static solids never form a pair.
        dynamics_->addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    SetSleeping(object);
}

void PhysicsWorld::Withdraw(Collider& collider) {
    // An object can exist without being in the world; the broadphase handle tells whether it is.
    if (collider.object_ && collider.object_->getBroadphaseHandle() != nullptr) {
        dynamics_->removeCollisionObject(collider.object_.get());
    }
    if (Rigidbody* body = collider.body_) {
        // A trigger can have a body too, but it is not a child of the body's compound, so there is
        // nothing to remove.
        if (FindChild(*body->shape_, collider.shape_.get()) >= 0) {
            body->shape_->removeChildShape(collider.shape_.get());
            RefreshBodyShape(*body);
        }
    }
    collider.body_ = nullptr;
}

// Brings the Bullet side in line with the transform: first the shape's size, then its pose. A
// solid collider on a body is posed as a child in the body's frame, any other collider as its own
// object in world space. Insert must have set body_ and created the child or the object before
// this runs.
void PhysicsWorld::Sync(Collider& collider, bool refit) {
    Transform& transform = collider.transform();
    const Vector3 scale = transform.lossyScale();
    const bool rescaled = refit || !SameScale(scale, collider.fittedScale_);
    if (rescaled) {
        // The shape takes the scale without sign, while the offset below keeps it: scale (-2, 1,
        // 1) with centre (1, 0, 0) fits the shape at 2 and puts it at (-2, 0, 0).
        collider.FitShape(*collider.shape_, Abs(scale));
        collider.fittedScale_ = scale;
    }
    const Quaternion objectRotation = transform.rotation();
    const Vector3 offset = Vector3::Scale(collider.center_, scale);
    Rigidbody* body = collider.body_;
    if (!collider.isTrigger_ && body != nullptr) {
        btTransform local;
        if (&body->sceneObject() == &collider.sceneObject()) {
            // Taken straight from the settings, without going through world space, so no rounding
            // creeps in. A centred, unturned collider gives the exact identity that
            // RefreshBodyShape looks for.
            local = ToBullet(offset, collider.shapeRotation());
        } else {
            const Transform& bodyTransform = body->transform();
            // World pose seen from the body: with an unturned body at (5, 0, 0), a collider at (7,
            // 1, 0) sits at (2, 1, 0).
            local = ToBullet(bodyTransform.position(), bodyTransform.rotation()).inverse() *
                    ToBullet(transform.position() + objectRotation * offset, objectRotation * collider.shapeRotation());
        }
        const int child = FindChild(*body->shape_, collider.shape_.get());
        // A collider that merely moved along with its body usually keeps its local pose and skips
        // the refresh. A refit needs it even at the same pose, because the body's bounds and
        // inertia depend on the size.
        if (rescaled || !(body->shape_->getChildTransform(child) == local)) {
            body->shape_->updateChildTransform(child, local, true);
            RefreshBodyShape(*body);
        }
    } else {
        btCollisionObject& object = *collider.object_;
        object.setWorldTransform(
            ToBullet(transform.position() + objectRotation * offset, objectRotation * collider.shapeRotation()));
        // There is no handle yet when Insert calls this; entering the world computes the bounds
        // then. Later moves need the explicit update, as these objects sleep.
        if (object.getBroadphaseHandle() != nullptr) dynamics_->updateSingleAabb(&object);
    }
    collider.syncedVersion_ = transform.worldVersion();
}

void PhysicsWorld::SyncMovedColliders() {
    for (Collider* collider : colliders_) {
        if (collider->transform().worldVersion() != collider->syncedVersion_) Sync(*collider, false);
    }
}

Collider* PhysicsWorld::ColliderAt(const btCollisionObject& object, int child) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& compound = *static_cast<const btCompoundShape*>(shape);
        // Covers the -1 passed when Bullet gave no child index; callers must expect nullptr for a
        // compound.
        if (child < 0 || child >= compound.getNumChildShapes()) return nullptr;
        shape = compound.getChildShape(child);
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

Rigidbody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
    for (const Transform* at = &collider.transform(); at != nullptr; at = at->parent()) {
        if (Rigidbody* body = at->sceneObject().GetComponent<Rigidbody>()) {
            // The nearest Rigidbody at or above the collider decides. If it is not in this world
            // the search stops with nullptr, rather than binding to a body farther up.
            return body->world_ == this ? body : nullptr;
        }
    }
    return nullptr;
}

// At least one trigger, at least one body, and not two colliders of one body.
bool PhysicsWorld::FormsTriggerPair(const Collider& a, const Collider& b) {
    if (!a.isTrigger_ && !b.isTrigger_) return false;
    if (a.body_ == nullptr && b.body_ == nullptr) return false;
    // True as well when just one side has a body, which is how a static trigger meets a moving
    // body.
    return a.body_ != b.body_;
}

}  // namespace Engine
