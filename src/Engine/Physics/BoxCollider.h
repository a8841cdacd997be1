#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

// A box of `size` (local units) around `center`.
class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    // Throws std::invalid_argument for a negative or non-finite component.
    void SetSize(const Vector3& size);

protected:
    std::unique_ptr<btConvexInternalShape> MakeShape() const override;
    void FitShape(btConvexInternalShape& shape, const Vector3& scale) const override;

private:
    ENGINE_REFLECT(BoxCollider)
    Vector3 size_ = Vector3::one;
};

}  // namespace Engine
