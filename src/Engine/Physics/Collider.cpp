/*
 * Connects a collider to the physics world: enabling adds it, disabling removes it, and changes in
 * between are passed on. While world_ is null, setters only store their value.
 */
#include "Engine/Physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

Collider::Collider() = default;
// Defined here, where the Bullet types held by unique_ptr are complete, as deleting them requires.
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger == isTrigger_) return;
    isTrigger_ = isTrigger;
    if (world_ != nullptr) world_->Rebind(*this);
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    if (world_ != nullptr) world_->Reshape(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // In the world the recorded body is the answer; otherwise the search climbs from the
    // collider's own object, so the nearest Rigidbody wins.
    if (world_ != nullptr) return body_;
    for (const Transform* at = &transform(); at != nullptr; at = at->parent()) {
        if (Rigidbody* body = at->sceneObject().GetComponent<Rigidbody>()) return body;
    }
    return nullptr;
}

void Collider::ShapeChanged() {
    if (world_ != nullptr) world_->Reshape(*this);
}

void Collider::OnEnable() { Current().GetSubsystem<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (world_ != nullptr) world_->Remove(*this);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::Collider, "Engine.Collider")
    .Base<Engine::Behaviour>()
    .Field("isTrigger", &Engine::Collider::isTrigger_)
    .Field("center", &Engine::Collider::center_);
