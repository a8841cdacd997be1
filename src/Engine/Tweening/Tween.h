#pragma once

#include "Easing/Ease.h"
#include "Engine/Tweening/Handle.h"

namespace Engine::Tweening {

// A handle to one tween of a value (made by Tweening::To, MoveTo, ScaleTo,
// ColorTo and the other shortcuts). Copyable; a default-constructed one names
// no tween. Options besides those of BasicTween:
class Tween : public BasicTween<Tween> {
public:
    using BasicTween::BasicTween;

    // The curve it follows (default OutQuad). Throws UnknownEaseError (a std::out_of_range) for an unknown curve.
    Tween SetEase(Kestrow::Easing::Ease ease) const;
    // How far the back curves overshoot (default 1.70158).
    Tween SetOvershoot(float overshoot) const;
    // The end value becomes an offset from the start value (for rotations, a
    // turn after the start rotation). Takes effect if set before it starts.
    Tween SetRelative(bool relative = true) const;
};

}  // namespace Engine::Tweening
