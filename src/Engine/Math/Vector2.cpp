/*
 * Implements the 2D vector operations that need a square root or an arc cosine, plus the throw
 * behind the index operators. Lengths come from magnitude(), SignedAngle builds on Angle, and
 * ClampMagnitude on normalized().
 */
#include "Engine/Math/Vector2.h"

#include <stdexcept>
#include <string>

#include "Engine/Math/Mathf.h"

namespace Engine {

namespace {
constexpr float ZeroLength = 1e-5f;
}

void Vector2::ThrowIndexOutOfRange(int index) {
    throw std::out_of_range("Vector2 index " + std::to_string(index) + " is outside 0..1");
}

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > ZeroLength ? *this / length : zero;
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0;
    }
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign comes from the 2D cross product: right to up gives 1 * 1 - 0 * 0 = 1, hence +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 offset = target - current;
    const float distance = offset.magnitude();
    // The zero test matters when maxDistanceDelta is negative: it prevents a division by zero
    // below.
    if (distance <= maxDistanceDelta || distance == 0) {
        return target;
    }
    return current + offset / distance * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    if (vector.sqrMagnitude() > maxLength * maxLength) {
        return vector.normalized() * maxLength;
    }
    return vector;
}

} // namespace Engine
