#pragma once

#include <limits>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// Scalar helpers in single precision. Angles are in degrees unless a name says otherwise.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // value limited to [min, max].
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Interpolates with t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
    // True when a and b differ by less than a millionth of the larger, or by a few smallest floats.
    static bool Approximately(float a, float b);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length);
    // Moves current towards target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Interpolates angles along the shortest way round, t clamped to [0, 1].
    static float LerpAngle(float a, float b, float t);
    // Hermite interpolation from `from` to `to`, t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // Angle in degrees from `from` to `to`, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to) { return Vector2::SignedAngle(from, to); }
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength) {
        return Vector3::ClampMagnitude(vector, maxLength);
    }
};

} // namespace Engine
