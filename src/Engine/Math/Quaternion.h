#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

// A rotation. A default-constructed quaternion is the identity (0, 0, 0, 1).
// Euler angles are in degrees and apply z first, then x, then y:
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// A positive angle turns by the left-hand rule (clockwise when the axis points at the viewer):
// AngleAxis(90, up) * forward == right.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation by `degrees` about `axis` (any length; a zero axis gives the identity).
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Rotation whose forward (+z) points along `forward` and whose up lies in the plane of forward and `up`.
    // A zero forward gives the identity; an up parallel to forward turns forward the shortest way.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    // Shortest rotation turning direction `from` onto direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Inverse(const Quaternion& rotation);
    // Angle in degrees (0..180) of the rotation taking a to b.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Turns `from` towards `to` by at most maxDegreesDelta, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // Euler angles in degrees, each in [0, 360); Euler(q.eulerAngles()) is the same rotation as q.
    // Near x = +-90 (gimbal lock) z is reported as 0.
    Vector3 eulerAngles() const;
    // This quaternion with length 1, or the identity when its length is at most 1e-5.
    Quaternion normalized() const;
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

// Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
        a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
    };
}

// Rotates a vector (the quaternion is expected to have length 1).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(axis, v);
    return v + q.w * t + Vector3::Cross(axis, t);
}

// Equal when the rotations are the same within about 0.16 degrees (dot above 1 - 1e-6).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

} // namespace Engine
