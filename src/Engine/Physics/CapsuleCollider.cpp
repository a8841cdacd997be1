/*
 * Sizes and turns a Bullet capsule to match the collider's radius, height and direction. The
 * setters validate, store and then call ShapeChanged, so a live shape follows. MakeShape creates
 * the shape, FitShape gives it its real dimensions for a world scale, and shapeRotation turns it
 * from y to the chosen axis.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

namespace {

constexpr int kY = 1;

bool ValidAxis(int direction) { return direction >= 0 && direction <= 2; }

void RequireSize(const char* what, float value) {
    // Written as a negated test so that NaN is rejected as well.
    if (!(std::isfinite(value) && value >= 0)) {
        throw std::invalid_argument(std::string("CapsuleCollider.") + what +
                                    ": the value must be finite and at least 0, got " + std::to_string(value));
    }
}

}  // namespace

void CapsuleCollider::SetRadius(float radius) {
    RequireSize("SetRadius", radius);
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    RequireSize("SetHeight", height);
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (!ValidAxis(direction)) {
        throw std::invalid_argument("CapsuleCollider.SetDirection: the direction must be 0 (x), 1 (y) or 2 (z), got " +
                                    std::to_string(direction));
    }
    direction_ = direction;
    ShapeChanged();
}

// Bullet's capsule runs along y; other directions turn it (shapeRotation).
std::unique_ptr<btConvexInternalShape> CapsuleCollider::MakeShape() const {
    if (!ValidAxis(direction_)) {
        Log::Error("CapsuleCollider: direction " + std::to_string(direction_) + " is not 0, 1 or 2; using 1 (y)", this);
    }
    // These dimensions are placeholders that FitShape replaces.
    return std::make_unique<btCapsuleShape>(btScalar(0.5f), btScalar(1.0f));
}

void CapsuleCollider::FitShape(btConvexInternalShape& shape, const Vector3& scale) const {
    const int axis = ValidAxis(direction_) ? direction_ : kY;
    // The two axes across the capsule, wrapping round: for axis 2 they are 0 and 1.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::fabs(radius_) * across;
    // A height below the diameter is raised to it, which leaves a sphere.
    const float height = std::max(std::fabs(height_) * scale[axis], 2 * radius);
    // The y entry is half the straight part without caps: radius 0.5 and height 2 give 2 / 2 - 0.5
    // = 0.5.
    shape.setImplicitShapeDimensions(btVector3(radius, height / 2 - radius, radius));
    // Bullet treats a capsule's margin as its radius, so both must agree. The qualified call
    // bypasses any override of setMargin.
    shape.btConvexInternalShape::setMargin(radius);
}

Quaternion CapsuleCollider::shapeRotation() const {
    switch (direction_) {
    case 0: return Quaternion::FromToRotation(Vector3::up, Vector3::right);
    case 2: return Quaternion::FromToRotation(Vector3::up, Vector3::forward);
    // Also covers an invalid direction, matching the fallback to y in FitShape.
    default: return Quaternion::identity;
    }
}

}  // namespace Engine

// The fields are bound directly, not through the setters, so values set this way skip their
// checks; FitShape therefore takes absolute values and checks the direction.
ENGINE_REGISTER_TYPE(Engine::CapsuleCollider, "Engine.CapsuleCollider")
    .Base<Engine::Collider>()
    .Field("radius", &Engine::CapsuleCollider::radius_)
    .Field("height", &Engine::CapsuleCollider::height_)
    .Field("direction", &Engine::CapsuleCollider::direction_);
