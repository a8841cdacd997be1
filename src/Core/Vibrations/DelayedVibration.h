#pragma once

#include "Core/Vibrations/VibrationBase.h"

namespace Core::Vibrations {

// With _runWhenEnabled, a pulse _delay seconds after each enabling; disabling
// does not cancel a pulse already waiting.
class DelayedVibration : public VibrationBase {
public:
    void OnEnable() override;

private:
    ENGINE_REFLECT(DelayedVibration)

    bool _runWhenEnabled = false;
    float _delay = 0.0f;
};

}  // namespace Core::Vibrations
