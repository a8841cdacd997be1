#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"

namespace Engine {

// Where a ray met a collider. A default hit has no collider (reads as
// missing) and is what unused entries of a hit buffer hold.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    // The surface normal at `point`, length 1, facing the ray's origin side.
    Vector3 normal;
    // From the ray's origin to `point`.
    float distance = 0;
};

}  // namespace Engine
