/*
 * Calls Vibrate each time the injected slice collider raises SliceTriggerEntered while this
 * component is enabled. The collider has to be supplied through Construct before OnEnable
 * subscribes.
 */
#include "Core/Vibrations/RubberSliceVibration.h"

#include "Core/Rubber/RubberSliceCollider.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Vibrations {

void RubberSliceVibration::Construct(Rubber::RubberSliceCollider* rubberSliceCollider) {
    _rubberSliceCollider = rubberSliceCollider;
}

void RubberSliceVibration::OnEnable() {
    _rubberSliceCollider->SliceTriggerEntered.Subscribe(this, &RubberSliceVibration::OnSliceTriggerEntered);
}

void RubberSliceVibration::OnDisable() {
    if (_rubberSliceCollider) {
        _rubberSliceCollider->SliceTriggerEntered.Unsubscribe(this, &RubberSliceVibration::OnSliceTriggerEntered);
    }
}

// The parameter is there to match the event's signature; which collider entered makes no
// difference to the pulse.
void RubberSliceVibration::OnSliceTriggerEntered(Rubber::SliceCollider*) { Vibrate(); }

}  // namespace Core::Vibrations

using Core::Vibrations::RubberSliceVibration;

ENGINE_REGISTER_TYPE(RubberSliceVibration, "Core.Vibrations.RubberSliceVibration")
    .Base<Core::Vibrations::VibrationBase>()
    .Method("Construct", &RubberSliceVibration::Construct);
