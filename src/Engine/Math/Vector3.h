#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

// A position, direction or scale in 3D. Left-handed: x right, y up, z forward (into the screen).
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vector3 zero, one, up, down, left, right, forward, back;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}

    // Component by index 0..2; any other index throws std::out_of_range.
    constexpr float& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: ThrowIndexOutOfRange(index);
        }
    }
    constexpr float operator[](int index) const {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: ThrowIndexOutOfRange(index);
        }
    }

    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // This vector with length 1, or zero when its length is at most 1e-5.
    // Inline, as lighting calls it for every vertex.
    Vector3 normalized() const {
        const float length = magnitude();
        return length > 1e-5f ? Vector3{x / length, y / length, z / length} : Vector3{};
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    // Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Interpolates with t clamped to [0, 1].
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    // The part of `vector` along `onNormal` (zero when onNormal is zero).
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // Mirrors inDirection off the plane with normal inNormal (expected to have length 1).
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, positive when turning from `from` to `to` is a positive turn about `axis`
    // (the turn Quaternion::AngleAxis makes with a positive angle).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // The vector, shortened to maxLength when longer.
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);

private:
    [[noreturn]] static void ThrowIndexOutOfRange(int index);
};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(const Vector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
constexpr Vector3 operator/(const Vector3& v, float s) { return {v.x / s, v.y / s, v.z / s}; }

// Equal when the squared distance is below 1e-10 (distance below 1e-5).
constexpr bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 1e-10f; }
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

} // namespace Engine
