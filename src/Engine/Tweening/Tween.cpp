/*
 * Writes a tween's options straight into its record; on a handle with no live tween the setters
 * change nothing, and they return the handle for chaining.
 */
#include "Engine/Tweening/Tween.h"

#include "Easing/UnknownEase.h"
#include "Engine/Tweening/TweenRecord.h"

namespace Engine::Tweening {

Tween Tween::SetEase(Kestrow::Easing::Ease ease) const {
    // Checked before the record is looked up, so an unknown curve throws even when the tween has
    // ended.
    const auto value = static_cast<std::int32_t>(ease);
    if (value < 0 || value >= Kestrow::Easing::EaseCount) Kestrow::Easing::detail::ThrowUnknownEase(ease);
    if (detail::TweenRecord* record = Live()) record->ease = ease;
    return *this;
}

Tween Tween::SetOvershoot(float overshoot) const {
    if (detail::TweenRecord* record = Live()) record->overshoot = overshoot;
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (detail::TweenRecord* record = Live()) record->relative = relative;
    return *this;
}

}  // namespace Engine::Tweening
