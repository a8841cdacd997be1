/*
 * Blends and offsets the four-float values of tweens, component by component or as quaternions, so
 * that callers need not know which type was packed.
 */
#include "Engine/Tweening/TweenValue.h"

namespace Engine::Tweening::detail {

TweenValue Interpolate(const TweenValue& from, const TweenValue& to, float eased, Blend blend) {
    if (blend == Blend::Rotation) {
        return Pack(Quaternion::SlerpUnclamped(Unpack<Quaternion>(from), Unpack<Quaternion>(to), eased));
    }
    TweenValue value;
    // eased is not clamped: from 2 to 6 at 1.25 gives 7, past the end.
    for (int i = 0; i < 4; ++i) value.v[i] = from.v[i] + (to.v[i] - from.v[i]) * eased;
    return value;
}

TweenValue Offset(const TweenValue& from, const TweenValue& by, Blend blend) {
    if (blend == Blend::Rotation) return Pack((Unpack<Quaternion>(from) * Unpack<Quaternion>(by)).normalized());
    TweenValue value;
    for (int i = 0; i < 4; ++i) value.v[i] = from.v[i] + by.v[i];
    return value;
}

}  // namespace Engine::Tweening::detail
