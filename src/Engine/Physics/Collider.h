#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

class btCollisionObject;
class btConvexInternalShape;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// A shape in the physics world, placed at its object's pose; its centre and
// size are in the object's local space and scale with the object's world
// scale. Without a Rigidbody on its object or above it is static and follows
// its transform; with one it moves with that body. A trigger takes no part in
// collisions: it reports the colliders it overlaps (see PhysicsWorld). Enters
// the world when enabled and active, leaves it when disabled or destroyed.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);

    // The body this collider moves with: the nearest Rigidbody on its object
    // or above it, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // A new Bullet shape of this collider's kind; FitShape sizes it.
    virtual std::unique_ptr<btConvexInternalShape> MakeShape() const = 0;
    // Sizes `shape` for the object's world scale (absolute values).
    virtual void FitShape(btConvexInternalShape& shape, const Vector3& scale) const = 0;
    // The turn of the shape inside the collider's frame.
    virtual Quaternion shapeRotation() const { return Quaternion::identity; }
    // Subclasses call this after a size changed, so a live shape follows.
    void ShapeChanged();

private:
    ENGINE_REFLECT(Collider)
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vector3 center_;

    // Live state, owned by this collider and kept by the physics world while
    // the collider is in it.
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;  // the live body it is attached to; cleared by the world
    std::unique_ptr<btConvexInternalShape> shape_;
    // The collider's own object in the world, for a trigger or a static solid
    // (a body's solid collider is part of the body's shape instead).
    std::unique_ptr<btCollisionObject> object_;
    std::uint64_t syncedVersion_ = 0;
    Vector3 fittedScale_;
};

}  // namespace Engine
