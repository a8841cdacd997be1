/*
 * Unpacks vectors, copies them with some components replaced, and measures distances that leave
 * out y. DistanceXZ is the root of SqrDistanceXZ, so both follow the same rule.
 */
#include "Utilities/VectorExtensions.h"

#include <cmath>

namespace Kestrow::Utilities {

std::tuple<float, float, float> VectorExtensions::Deconstruct(const Engine::Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

std::tuple<float, float> VectorExtensions::Deconstruct(const Engine::Vector2& vector) {
    return {vector.x, vector.y};
}

Engine::Vector3 VectorExtensions::With(const Engine::Vector3& vector, std::optional<float> x, std::optional<float> y,
                                       std::optional<float> z) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

Engine::Vector2 VectorExtensions::With(const Engine::Vector2& vector, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(vector.x), y.value_or(vector.y)};
}

// To compare against a radius, SqrDistanceXZ and the squared radius give the answer without the
// root.
float VectorExtensions::DistanceXZ(const Engine::Vector3& a, const Engine::Vector3& b) {
    return std::sqrt(SqrDistanceXZ(a, b));
}

// For (1, 5, 2) and (4, 9, 6) the differences are -3 and -4, giving 25 and a DistanceXZ of 5.
float VectorExtensions::SqrDistanceXZ(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

} // namespace Kestrow::Utilities
