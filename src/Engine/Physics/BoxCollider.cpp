#include "Engine/Physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

namespace {
// Bullet rounds a box's edges by its margin; keep the margin a small part of
// the smallest half extent so small boxes keep their size, and never let a
// flat box vanish.
constexpr float kDefaultMargin = 0.04f;
constexpr float kMarginShare = 0.1f;
constexpr float kThinnest = 1e-4f;
}  // namespace

void BoxCollider::SetSize(const Vector3& size) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!(std::isfinite(size[axis]) && size[axis] >= 0)) {
            throw std::invalid_argument("BoxCollider.SetSize: each component must be finite and at least 0");
        }
    }
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btConvexInternalShape> BoxCollider::MakeShape() const {
    return std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
}

void BoxCollider::FitShape(btConvexInternalShape& shape, const Vector3& scale) const {
    btVector3 half;
    for (int axis = 0; axis < 3; ++axis) half[axis] = std::max(std::fabs(size_[axis]) * scale[axis] * 0.5f, kThinnest);
    const btScalar margin = std::min(kDefaultMargin, kMarginShare * half[half.minAxis()]);
    shape.btConvexInternalShape::setMargin(margin);
    shape.setImplicitShapeDimensions(half - btVector3(margin, margin, margin));
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::BoxCollider, "Engine.BoxCollider")
    .Base<Engine::Collider>()
    .Field("size", &Engine::BoxCollider::size_);
