/*
 * Supplies the Bullet sphere for a sphere collider: MakeShape creates it with a provisional
 * radius, and FitShape sets the real one from the field and the world scale.
 */
#include "Engine/Physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    if (!(std::isfinite(radius) && radius >= 0)) {
        throw std::invalid_argument("SphereCollider.SetRadius: the radius must be finite and at least 0, got " +
                                    std::to_string(radius));
    }
    radius_ = radius;
    // Comes after the store, so that a refit reads the new radius.
    ShapeChanged();
}

std::unique_ptr<btConvexInternalShape> SphereCollider::MakeShape() const {
    return std::make_unique<btSphereShape>(btScalar(0.5f));
}

void SphereCollider::FitShape(btConvexInternalShape& shape, const Vector3& scale) const {
    const float largest = std::max({scale.x, scale.y, scale.z});
    // Radius 0.5 at scale (1, 3, 2) gives 1.5. The absolute value covers a negative radius_ that
    // did not come through SetRadius.
    static_cast<btSphereShape&>(shape).setUnscaledRadius(std::fabs(radius_) * largest);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::SphereCollider, "Engine.SphereCollider")
    .Base<Engine::Collider>()
    .Field("radius", &Engine::SphereCollider::radius_);
