/*
 * Passes each HintShown event of the injected LevelHints on to Vibrate while the component is
 * enabled. Construct must come before OnEnable, which subscribes through the stored reference.
 */
#include "Core/Vibrations/HintVibration.h"

#include "Core/Levels/LevelHints.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Vibrations {

void HintVibration::Construct(Levels::LevelHints* levelHints) { _levelHints = levelHints; }

void HintVibration::OnEnable() { _levelHints->HintShown.Subscribe(this, &HintVibration::OnHintShown); }

void HintVibration::OnDisable() {
    // Must name the same object and handler as OnEnable; an empty reference leaves nothing to
    // unsubscribe from.
    if (_levelHints) _levelHints->HintShown.Unsubscribe(this, &HintVibration::OnHintShown);
}

void HintVibration::OnHintShown() { Vibrate(); }

}  // namespace Core::Vibrations

using Core::Vibrations::HintVibration;

ENGINE_REGISTER_TYPE(HintVibration, "Core.Vibrations.HintVibration")
    .Base<Core::Vibrations::VibrationBase>()
    .Method("Construct", &HintVibration::Construct);
