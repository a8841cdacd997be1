#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine::Tweening::detail {

// The value a tween moves, whatever its type: up to four floats, so that one
// record layout serves floats, vectors, colours and rotations.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

// How the start and end values are blended.
enum class Blend : unsigned char {
    Linear,    // component by component
    Rotation,  // the four floats are a quaternion, turned along the shorter arc
};

inline TweenValue Pack(float value) { return {{value, 0, 0, 0}}; }
inline TweenValue Pack(const Vector2& value) { return {{value.x, value.y, 0, 0}}; }
inline TweenValue Pack(const Vector3& value) { return {{value.x, value.y, value.z, 0}}; }
inline TweenValue Pack(const Color& value) { return {{value.r, value.g, value.b, value.a}}; }
inline TweenValue Pack(const Quaternion& value) { return {{value.x, value.y, value.z, value.w}}; }

template <class T>
T Unpack(const TweenValue& value);
template <>
inline float Unpack<float>(const TweenValue& value) { return value.v[0]; }
template <>
inline Vector2 Unpack<Vector2>(const TweenValue& value) { return {value.v[0], value.v[1]}; }
template <>
inline Vector3 Unpack<Vector3>(const TweenValue& value) { return {value.v[0], value.v[1], value.v[2]}; }
template <>
inline Color Unpack<Color>(const TweenValue& value) { return {value.v[0], value.v[1], value.v[2], value.v[3]}; }
template <>
inline Quaternion Unpack<Quaternion>(const TweenValue& value) {
    return {value.v[0], value.v[1], value.v[2], value.v[3]};
}

// The value at eased progress `eased` from `from` to `to` (eased may leave
// [0, 1] for the back and elastic curves).
TweenValue Interpolate(const TweenValue& from, const TweenValue& to, float eased, Blend blend);
// The end value of a relative tween: `from` moved by `by`.
TweenValue Offset(const TweenValue& from, const TweenValue& by, Blend blend);

}  // namespace Engine::Tweening::detail
