#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/ForceMode.h"
#include "Engine/Reflection/Reflect.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class PhysicsWorld;

// Puts its object under the physics world's control. A simulated
// (non-kinematic) body moves by gravity, forces, contacts and joints, and its
// transform follows it after each step. A kinematic body moves only when told
// (MovePosition, MoveRotation, or by setting its transform) and pushes
// simulated bodies; its velocity is the one implied by its last move. The
// colliders on its object and below it (down to another body) move with it.
// Enters the world when its object is active, leaves it when deactivated or
// destroyed.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic() const { return isKinematic_; }
    // A body switched to kinematic keeps reporting the velocity it had until
    // it is moved; switched to simulated it starts with its current velocity.
    void SetIsKinematic(bool isKinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    float mass() const { return mass_; }
    // Throws std::invalid_argument unless mass is positive and finite.
    void SetMass(float mass);
    // Linear and angular damping per second (0: none).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);

    // World units per second.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    // The body's world pose (its transform's).
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports the body (through its transform).
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);

    // Moves the body to `position` / `rotation` in the next physics step:
    // a kinematic body travels there during the step (so triggers and joints
    // see the motion), a simulated one is placed there. A later call before
    // the step replaces an earlier one. A simulated body turned this way
    // stops spinning (its angular velocity becomes zero). Outside the physics
    // world (object inactive) the transform is set at once.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Applies to a simulated body in the world; does nothing otherwise.
    // Force and Acceleration act during the next step.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(Rigidbody)
    friend class PhysicsWorld;

    bool live() const { return world_ != nullptr; }

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;

    // The reported velocity of a kinematic body or one outside the world.
    Vector3 velocity_;
    Vector3 angularVelocity_;

    // Live state, owned by this body and kept by the physics world while the
    // body is in it.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCompoundShape> shape_;  // the solid colliders attached to it
    std::unique_ptr<btRigidBody> body_;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    std::uint64_t syncedVersion_ = 0;
    int depth_ = 0;  // in the transform hierarchy, so parents are written back first
};

}  // namespace Engine
