#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

// A sphere of `radius` around `center`; the radius scales with the largest
// component of the world scale.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    // Throws std::invalid_argument for a negative or non-finite radius.
    void SetRadius(float radius);

protected:
    std::unique_ptr<btConvexInternalShape> MakeShape() const override;
    void FitShape(btConvexInternalShape& shape, const Vector3& scale) const override;

private:
    ENGINE_REFLECT(SphereCollider)
    float radius_ = 0.5f;
};

}  // namespace Engine
