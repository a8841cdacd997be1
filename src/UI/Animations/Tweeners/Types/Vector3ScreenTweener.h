#pragma once

#include "Engine/Math/Vector3.h"
#include "UI/Animations/Tweeners/ScreenTweener.h"

namespace Kestrow::UI::Animations::Tweeners::Types {

// A tweener of a vector, component-wise and not clamped, so curves that
// overshoot carry positions and scales past their ends.
class Vector3ScreenTweener : public ScreenTweener<Engine::Vector3> {
protected:
    using ScreenTweener<Engine::Vector3>::ScreenTweener;

    Engine::Vector3 InterpolateValuesUnclamped(const Engine::Vector3& value1, const Engine::Vector3& value2,
                                               float t) const final {
        return Engine::Vector3::LerpUnclamped(value1, value2, t);
    }
};

}  // namespace Kestrow::UI::Animations::Tweeners::Types
