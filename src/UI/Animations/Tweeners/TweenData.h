#pragma once

#include <tuple>

#include "Easing/Ease.h"

namespace Kestrow::UI::Animations::Tweeners {

// The timing of one movement of a screen animation, as authored: seconds of
// delay, seconds of movement, the easing curve and its overshoot (read by
// the back curves only). Authoring keeps the times and overshoot at 0 or above.
class TweenData {
public:
    float Delay = 0;
    float Duration = 1;
    Easing::Ease Ease = Easing::Ease::Linear;
    float Overshoot = 1.7f;

    // Delay, duration, ease, overshoot.
    std::tuple<float, float, Easing::Ease, float> Deconstruct() const { return {Delay, Duration, Ease, Overshoot}; }

    // Copies the four timing fields into `other` (nothing else of it changes).
    void CopyTo(TweenData& other) const {
        other.Delay = Delay;
        other.Duration = Duration;
        other.Ease = Ease;
        other.Overshoot = Overshoot;
    }
};

}  // namespace Kestrow::UI::Animations::Tweeners
