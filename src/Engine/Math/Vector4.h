/*
 * Provides a four-float vector with component-wise arithmetic, a dot product and a length, all of
 * which treat w like the other components. Callers that want a purely 3D result convert with
 * ToVector3, which does not divide by w.
 */
#pragma once

#include <cmath>

#include "Engine/Math/Vector3.h"

namespace Engine {

// Four floats: homogeneous points (w = 1), directions (w = 0), matrix rows and columns.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Vector4 zero, one;

    constexpr Vector4() = default;
    // With w left out the result is a direction, not a point; pass 1 for a point.
    constexpr Vector4(float x, float y, float z = 0, float w = 0) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(const Vector3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    // Drops w.
    constexpr Vector3 ToVector3() const { return {x, y, z}; }

    constexpr Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    // There is no check for zero: dividing by 0 gives infinities or NaN, which is why normalized()
    // tests the length first.
    constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // This vector with length 1, or zero when its length is at most 1e-5.
    Vector4 normalized() const;

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
};

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
// Subtracting two points (w = 1) gives w = 0, a direction; adding a direction to a point keeps w =
// 1.
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
// Flips w too, so a negated point has w = -1.
constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& v) { return v * s; }
constexpr Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }

// Equal when the squared distance is below 1e-10 (distance below 1e-5).
constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 1e-10f; }
// Inherits the tolerance of ==, so vectors closer than 1e-5 do not count as different.
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

} // namespace Engine
