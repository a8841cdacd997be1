#pragma once

#include <tuple>
#include <utility>

#include "UI/Animations/Tweeners/TweenData.h"

namespace Kestrow::UI::Animations::Tweeners {

// The timing of a movement and the value it moves to.
template <class T>
class TweenStateData final : public TweenData {
public:
    T State;

    // Default timing.
    explicit TweenStateData(T state) : State(std::move(state)) {}
    // Timing copied from `baseData`.
    TweenStateData(const TweenData& baseData, T state) : TweenData(baseData), State(std::move(state)) {}

    // Delay, duration, ease, overshoot, state.
    std::tuple<float, float, Easing::Ease, float, T> Deconstruct() const {
        return {Delay, Duration, Ease, Overshoot, State};
    }
};

}  // namespace Kestrow::UI::Animations::Tweeners
