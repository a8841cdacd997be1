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
class btCollisionWorld;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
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
// Two Bullet worlds work together: a dynamics world simulates the bodies, the
// solid colliders and the joints; a query world holds every collider on its
// own (triggers too) for trigger contacts and ray casts, so that each contact
// and hit names exactly one collider. Gravity and the step come from the
// project settings.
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

    struct TriggerFilter;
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
    void Rebind(Collider& collider);
    void Insert(Collider& collider);
    void Withdraw(Collider& collider);
    // Brings the collider's Bullet objects to its transform (and refits its
    // shape when the world scale changed or `refit`).
    void Sync(Collider& collider, bool refit);
    void SyncMovedColliders();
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
    std::unique_ptr<btOverlapFilterCallback> triggerFilter_;
    std::unique_ptr<btCollisionDispatcher> queryDispatcher_;
    std::unique_ptr<btBroadphaseInterface> queryBroadphase_;
    std::unique_ptr<btCollisionWorld> queries_;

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
