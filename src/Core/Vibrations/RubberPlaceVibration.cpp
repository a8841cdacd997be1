/*
 * Listens to two events of the rubber manipulator while enabled and answers both with the same
 * Vibrate call. Construct must supply the manipulator before OnEnable subscribes to it.
 */
#include "Core/Vibrations/RubberPlaceVibration.h"

#include "Core/Rubber/RubbersManipulator.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Vibrations {

void RubberPlaceVibration::Construct(Rubber::RubbersManipulator* rubbersManipulator) {
    _rubbersManipulator = rubbersManipulator;
}

void RubberPlaceVibration::OnEnable() {
    // Both events share one handler, so a band that is started and then placed calls Vibrate
    // twice.
    _rubbersManipulator->StartedPlacingRubber.Subscribe(this, &RubberPlaceVibration::OnRubberEvent);
    _rubbersManipulator->PlacedRubber.Subscribe(this, &RubberPlaceVibration::OnRubberEvent);
}

void RubberPlaceVibration::OnDisable() {
    // With an empty reference both removals are skipped; otherwise each subscription made in
    // OnEnable is removed here.
    if (!_rubbersManipulator) return;
    _rubbersManipulator->StartedPlacingRubber.Unsubscribe(this, &RubberPlaceVibration::OnRubberEvent);
    _rubbersManipulator->PlacedRubber.Unsubscribe(this, &RubberPlaceVibration::OnRubberEvent);
}

void RubberPlaceVibration::OnRubberEvent() { Vibrate(); }

}  // namespace Core::Vibrations

using Core::Vibrations::RubberPlaceVibration;

ENGINE_REGISTER_TYPE(RubberPlaceVibration, "Core.Vibrations.RubberPlaceVibration")
    .Base<Core::Vibrations::VibrationBase>()
    .Method("Construct", &RubberPlaceVibration::Construct);
