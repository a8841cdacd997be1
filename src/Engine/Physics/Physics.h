#pragma once

#include <limits>
#include <optional>
#include <span>

#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Ray.h"
#include "Engine/Physics/RaycastHit.h"

namespace Engine {

// Queries and settings of the current engine's physics world.
class Physics {
public:
    // Layer masks: bit n stands for layer n.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest collider the ray meets within maxDistance on the layers of
    // layerMask (triggers included; a collider around the ray's origin is not
    // met). Rays are cut at 100000 units.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             int layerMask = DefaultRaycastLayers);
    // Every collider the ray meets, nearest first, into `results` (the
    // nearest ones when there are more); returns how many were written and
    // clears the entries after them.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers);

    // The world's gravity, from the project settings.
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
};

}  // namespace Engine
