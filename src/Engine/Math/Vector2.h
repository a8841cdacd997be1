#pragma once

#include <algorithm>
#include <cmath>

#include "Engine/Math/Vector3.h"

namespace Engine {

// A position, direction or size in 2D: x right, y up.
struct Vector2 {
    float x = 0;
    float y = 0;

    static const Vector2 zero, one, up, down, left, right;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // Drops z.
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}

    // This vector with z = 0.
    constexpr Vector3 ToVector3() const { return {x, y, 0}; }

    // Component by index 0..1; any other index throws std::out_of_range.
    constexpr float& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        default: ThrowIndexOutOfRange(index);
        }
    }
    constexpr float operator[](int index) const {
        switch (index) {
        case 0: return x;
        case 1: return y;
        default: ThrowIndexOutOfRange(index);
        }
    }

    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // This vector with length 1, or zero when its length is at most 1e-5.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    // Component-wise product.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Interpolates with t clamped to [0, 1].
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
    }
    // The vector turned a quarter counter-clockwise: (-y, x).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive counter-clockwise (from right towards up).
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // The vector, shortened to maxLength when longer.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);

private:
    [[noreturn]] static void ThrowIndexOutOfRange(int index);
};

inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(const Vector2& v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }
constexpr Vector2 operator/(const Vector2& v, float s) { return {v.x / s, v.y / s}; }

// Equal when the squared distance is below 1e-10 (distance below 1e-5).
constexpr bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 1e-10f; }
constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

} // namespace Engine
