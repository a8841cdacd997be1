/*
 * Implements the 3D vector operations kept out of the header: projection, reflection, angles and
 * limited movement. ProjectOnPlane builds on Project, and SignedAngle on Angle.
 */
#include "Engine/Math/Vector3.h"

#include <stdexcept>
#include <string>

#include "Engine/Math/Mathf.h"

namespace Engine {

namespace {
constexpr float ZeroLength = 1e-5f;
}

void Vector3::ThrowIndexOutOfRange(int index) {
    throw std::out_of_range("Vector3 index " + std::to_string(index) + " is outside 0..2");
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float normalSqr = onNormal.sqrMagnitude();
    if (normalSqr < ZeroLength * ZeroLength) {
        return zero;
    }
    // Dividing by the squared length means onNormal need not have length 1: (3, 4, 0) onto (0, 2,
    // 0) gives 8 / 4 = 2, so (0, 4, 0).
    return onNormal * (Dot(vector, onNormal) / normalSqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    // A near-zero normal makes Project return zero, so the vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // For example, (1, -1, 0) on normal (0, 1, 0) has dot -1 and becomes (1, 1, 0).
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0;
    }
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Swapping from and to flips the cross product, and with it the sign.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 offset = target - current;
    const float distance = offset.magnitude();
    if (distance <= maxDistanceDelta || distance == 0) {
        return target;
    }
    return current + offset / distance * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    if (vector.sqrMagnitude() > maxLength * maxLength) {
        return vector.normalized() * maxLength;
    }
    return vector;
}

} // namespace Engine
