#pragma once

#include "UI/Animations/Tweeners/ScreenTweener.h"

namespace Kestrow::UI::Animations::Tweeners::Types {

// A tweener of a number: a + (b - a) * t, not clamped, so curves that
// overshoot carry the value past its ends.
class FloatScreenTweener : public ScreenTweener<float> {
protected:
    using ScreenTweener<float>::ScreenTweener;

    float InterpolateValuesUnclamped(const float& value1, const float& value2, float t) const final {
        return value1 + (value2 - value1) * t;
    }
};

}  // namespace Kestrow::UI::Animations::Tweeners::Types
