/*
 * Keeps a body's settings and velocities in its own fields and, while the body is in a physics
 * world, passes changes on to that world or straight to the Bullet body. Setters store the new
 * value before calling the world, whose Apply methods are handed only the body. A velocity has two
 * homes: the Bullet body while simulated in the world, the fields otherwise. Teleports go through
 * the transform, while MovePosition and MoveRotation leave a request for the next step.
 */
#include "Engine/Physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

using detail::FromBullet;
using detail::ToBullet;

namespace {

// NaN and infinity fail isfinite, so they are refused along with negative values.
void RequireAtLeastZero(const char* what, float value) {
    if (!(std::isfinite(value) && value >= 0)) {
        throw std::invalid_argument(std::string("Rigidbody.") + what + ": the value must be finite and at least 0, got " +
                                    std::to_string(value));
    }
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic == isKinematic_) return;
    // Must run before the flag changes: velocity() and angularVelocity() read the Bullet body only
    // while isKinematic_ is still false.
    if (live() && !isKinematic_) {
        velocity_ = velocity();
        angularVelocity_ = angularVelocity();
    }
    isKinematic_ = isKinematic;
    if (live()) world_->ApplyMode(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (live()) world_->ApplyGravity(*this);
}

void Rigidbody::SetMass(float mass) {
    if (!(std::isfinite(mass) && mass > 0)) {
        throw std::invalid_argument("Rigidbody.SetMass: the mass must be positive and finite, got " +
                                    std::to_string(mass));
    }
    mass_ = mass;
    if (live()) {
        world_->ApplyMass(*this);
        // Bullet keeps gravity on a body as a force worked out from its mass, so gravity is
        // applied again, and only after the new mass.
        world_->ApplyGravity(*this);
    }
}

void Rigidbody::SetDrag(float drag) {
    RequireAtLeastZero("SetDrag", drag);
    drag_ = drag;
    if (live()) world_->ApplyDamping(*this);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    RequireAtLeastZero("SetAngularDrag", angularDrag);
    angularDrag_ = angularDrag;
    if (live()) world_->ApplyDamping(*this);
}

Vector3 Rigidbody::velocity() const {
    if (live() && !isKinematic_) return FromBullet(body_->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // Stored even for a simulated body, whose reads come from Bullet; SetIsKinematic overwrites
    // the field with the live value on a switch to kinematic.
    velocity_ = velocity;
    if (live() && !isKinematic_) body_->setLinearVelocity(ToBullet(velocity));
}

Vector3 Rigidbody::angularVelocity() const {
    if (live() && !isKinematic_) return FromBullet(body_->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    angularVelocity_ = angularVelocity;
    if (live() && !isKinematic_) body_->setAngularVelocity(ToBullet(angularVelocity));
}

Vector3 Rigidbody::position() const { return transform().position(); }

Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetPosition(const Vector3& position) { transform().SetPosition(position); }

void Rigidbody::SetRotation(const Quaternion& rotation) { transform().SetRotation(rotation); }

void Rigidbody::MovePosition(const Vector3& position) {
    if (live()) {
        movePosition_ = position;
    } else {
        transform().SetPosition(position);
    }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (live()) {
        moveRotation_ = rotation;
    } else {
        transform().SetRotation(rotation);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!live() || isKinematic_) return;
    switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(ToBullet(force)); break;
    // Bullet divides a force by the mass, so multiplying first cancels it: an acceleration of 3 on
    // mass 2 becomes force 6 and yields 3 again.
    case ForceMode::Acceleration: body_->applyCentralForce(ToBullet(force * mass_)); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(ToBullet(force)); break;
    // Adds to the velocity directly, so the mass has no say: 3 on top of 1 gives 4 at once.
    case ForceMode::VelocityChange: body_->setLinearVelocity(body_->getLinearVelocity() + ToBullet(force)); break;
    }
}

void Rigidbody::OnEnable() { Current().GetSubsystem<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    // A body that is in no world has nothing to leave.
    if (world_ != nullptr) world_->Remove(*this);
}

}  // namespace Engine

// Only the five settings are registered; velocities, pending moves and Bullet objects are not.
ENGINE_REGISTER_TYPE(Engine::Rigidbody, "Engine.Rigidbody")
    .Base<Engine::Component>()
    .Field("mass", &Engine::Rigidbody::mass_)
    .Field("drag", &Engine::Rigidbody::drag_)
    .Field("angularDrag", &Engine::Rigidbody::angularDrag_)
    .Field("useGravity", &Engine::Rigidbody::useGravity_)
    .Field("isKinematic", &Engine::Rigidbody::isKinematic_)
    .DisallowMultiple();
