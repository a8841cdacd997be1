#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

// A half-line from `origin` along `direction` (kept at length 1; a zero
// direction stays zero and hits nothing).
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction);

    // The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
