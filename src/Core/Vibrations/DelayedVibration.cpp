/*
 * Starts a tween sequence on enabling that waits _delay and then calls Vibrate. Vibration settings
 * are therefore consulted when the wait ends, not when it starts.
 */
#include "Core/Vibrations/DelayedVibration.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweening.h"

namespace Core::Vibrations {

void DelayedVibration::OnEnable() {
    // Each enabling starts its own sequence: with _delay 2, enabling at seconds 0 and 1 pulses at
    // 2 and 3.
    if (!_runWhenEnabled) return;
    // Tied to this component so that a destroyed one calls nothing.
    Engine::Tweening::CreateSequence().AppendInterval(_delay).AppendCallback([this] { Vibrate(); }).SetLink(*this);
}

}  // namespace Core::Vibrations

using Core::Vibrations::DelayedVibration;

ENGINE_REGISTER_TYPE(DelayedVibration, "Core.Vibrations.DelayedVibration")
    .Base<Core::Vibrations::VibrationBase>()
    .Field("_runWhenEnabled", &DelayedVibration::_runWhenEnabled)
    .Field("_delay", &DelayedVibration::_delay);
