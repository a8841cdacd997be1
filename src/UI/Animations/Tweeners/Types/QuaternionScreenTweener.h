#pragma once

#include "Engine/Math/Quaternion.h"
#include "UI/Animations/Tweeners/ScreenTweener.h"

namespace Kestrow::UI::Animations::Tweeners::Types {

// A tweener of a rotation: spherical interpolation with t clamped to [0, 1],
// so curves that overshoot stop at the ends for rotations.
class QuaternionScreenTweener : public ScreenTweener<Engine::Quaternion> {
protected:
    using ScreenTweener<Engine::Quaternion>::ScreenTweener;

    Engine::Quaternion InterpolateValuesUnclamped(const Engine::Quaternion& value1, const Engine::Quaternion& value2,
                                                  float t) const override {
        return Engine::Quaternion::Slerp(value1, value2, t);
    }
};

}  // namespace Kestrow::UI::Animations::Tweeners::Types
