#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

// A capsule around `center` along a local axis (`direction` 0 = x, 1 = y,
// 2 = z): `height` from end to end, caps included (never less than the
// diameter). The height scales with the world scale along the axis, the
// radius with the larger of the other two.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    // Each throws std::invalid_argument for a negative or non-finite value,
    // or a direction other than 0, 1 or 2.
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(int direction);

protected:
    std::unique_ptr<btConvexInternalShape> MakeShape() const override;
    void FitShape(btConvexInternalShape& shape, const Vector3& scale) const override;
    Quaternion shapeRotation() const override;

private:
    ENGINE_REFLECT(CapsuleCollider)
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace Engine
