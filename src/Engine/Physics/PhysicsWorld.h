#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Subsystem.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Ray.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Physics/TriggerTracker.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTransform;
struct btOverlapFilterCallback;

namespace Engine {

class Collider;
class HingeJoint;
class Rigidbody;
class Runtime;

// The physics of one running game, on Bullet: the bodies, colliders and joints
// that are enabled and active (they enter and leave it themselves), stepped
// once per fixed step. Obtain it with Current().GetSubsystem<PhysicsWorld>().
//
// One Bullet world holds everything in one broadphase: bodies (their solid
// colliders are the body's shape: the collider's own shape when it is the only
// one and sits at the body's centre, else a compound of them), static solid
// colliders and triggers, each trigger an object of its own. Bullet simulates
// the solid pairs; trigger pairs take no part in the simulation and are
// tested exactly after the step (ShapeOverlap). Each contact and ray hit names
// exactly one collider. Gravity and the step come from the project settings.
class PhysicsWorld : public Subsystem {
public:
    explicit PhysicsWorld(Runtime& runtime);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // One fixed step: applies transform changes made by code and pending
    // kinematic moves, simulates exactly one step of `fixedDeltaTime`, writes
    // simulated bodies back to their transforms, then delivers trigger enter,
    // stay and exit to the colliders' objects.
    void PhysicsStep(float fixedDeltaTime) override;

    // See Physics::Raycast and Physics::RaycastNonAlloc.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask);
    int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class HingeJoint;

    struct PairFilter;
    struct RayCallback;
    struct RawHit {
        Collider* collider;
        float fraction;
        Vector3 normal;
    };

    // Colliders.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // After a change of centre or size.
    void Reshape(Collider& collider);
    // After a change of what the collider is (trigger or solid) or of the body
    // it belongs to: takes it out of both worlds and puts it back.
    // Rebinds every collider of this world at or below `root` whose body changed.
    void RebindSubtree(const Transform& root);
    void Rebind(Collider& collider);
    void Insert(Collider& collider);
    void Withdraw(Collider& collider);
    // Brings the collider's Bullet objects to its transform (and refits its
    // shape when the world scale changed or `refit`).
    void Sync(Collider& collider, bool refit);
    void SyncMovedColliders();
    // Places bodies whose transforms code moved since the last step.
    void SyncMovedBodies();
    // The collider that a Bullet object and, for a compound, its child stand for.
    static Collider* ColliderAt(const btCollisionObject& object, int child);
    Rigidbody* FindBodyFor(const Collider& collider) const;
    static bool FormsTriggerPair(const Collider& a, const Collider& b);

    // Bodies.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // After isKinematic changed: re-enters the body in its new role.
    void ApplyMode(Rigidbody& body);
    void ApplyMass(Rigidbody& body);
    void ApplyDamping(Rigidbody& body);
    void ApplyGravity(Rigidbody& body);
    void RefreshBodyShape(Rigidbody& body);
    void PrepareBody(Rigidbody& body);
    void WriteBack(Rigidbody& body);

    // Joints.
    void Add(HingeJoint& joint);
    void Remove(HingeJoint& joint);
    // After the connected body, anchor or axis changed: builds the link anew.
    void Reconnect(HingeJoint& joint);
    // After the connected anchor changed: moves the link's anchor points.
    void ApplyAnchors(HingeJoint& joint);
    void TryConnect(HingeJoint& joint);
    void Disconnect(HingeJoint& joint);

    void CollectTriggerOverlaps();
    // Adds the overlapping trigger pairs between the colliders of two
    // broadphase objects to overlaps_.
    void CollectPairOverlaps(const btCollisionObject& a, const btCollisionObject& b);
    // The length to cast a ray for, 0 when it can meet nothing.
    static float RayLength(const Ray& ray, float maxDistance);
    void CastRay(const Ray& ray, float length, RayCallback& callback);
    static RaycastHit MakeHit(const Ray& ray, float length, const RawHit& raw);

    Runtime& runtime_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;  // parents before children
    std::vector<HingeJoint*> joints_;
    TriggerTracker triggers_;
    std::vector<ColliderPair> overlaps_;
    std::vector<RawHit> hits_;
    Vector3 gravity_;
    bool stepping_ = false;
};

}  // namespace Engine
