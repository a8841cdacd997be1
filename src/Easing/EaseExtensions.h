#pragma once

#include "Easing/Ease.h"
#include "Easing/UnknownEase.h"

namespace Kestrow::Easing {

class EaseExtensions {
public:
    EaseExtensions() = delete;

    // The eased value of progress t (clamped to [0, 1] first) along the curve ease.
    // overshoot is read by the back curves only (screen animations pass 1.7).
    // Single precision; allocates nothing. Throws UnknownEaseError (a std::out_of_range) for an unknown curve.
    static float GetValue(Ease ease, float t, float overshoot);
};

} // namespace Kestrow::Easing
