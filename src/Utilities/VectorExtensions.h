#pragma once

#include <optional>
#include <tuple>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Kestrow::Utilities {

// Conveniences for vectors: unpacking, replacing components, distances in the ground plane.
struct VectorExtensions {
    static std::tuple<float, float, float> Deconstruct(const Engine::Vector3& vector);
    static std::tuple<float, float> Deconstruct(const Engine::Vector2& vector);

    // A copy of the vector with each given component replaced.
    static Engine::Vector3 With(const Engine::Vector3& vector, std::optional<float> x = std::nullopt,
                                std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt);
    static Engine::Vector2 With(const Engine::Vector2& vector, std::optional<float> x = std::nullopt,
                                std::optional<float> y = std::nullopt);

    // Distance of two points in the x-z (ground) plane; the height y is ignored.
    static float DistanceXZ(const Engine::Vector3& a, const Engine::Vector3& b);
    // DistanceXZ squared.
    static float SqrDistanceXZ(const Engine::Vector3& a, const Engine::Vector3& b);
};

} // namespace Kestrow::Utilities
