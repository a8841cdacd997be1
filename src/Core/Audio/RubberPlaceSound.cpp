/*
 * Plays one of two authored sounds in answer to the manipulator's events, one for the start of
 * placing a band and one for its end. Both subscriptions are made in OnEnable and withdrawn
 * together in OnDisable.
 */
#include "Core/Audio/RubberPlaceSound.h"

#include "Core/Audio/SoundPlayers/SoundOneShot.h"
#include "Core/Rubber/RubbersManipulator.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Audio {

void RubberPlaceSound::Construct(Rubber::RubbersManipulator* rubbersManipulator) {
    _rubbersManipulator = rubbersManipulator;
}

void RubberPlaceSound::OnEnable() {
    // The manipulator is used unchecked here, so Construct must have run before the component is
    // enabled.
    _rubbersManipulator->StartedPlacingRubber.Subscribe(this, &RubberPlaceSound::OnStartedPlacingRubber);
    _rubbersManipulator->PlacedRubber.Subscribe(this, &RubberPlaceSound::OnPlacedRubber);
}

void RubberPlaceSound::OnDisable() {
    if (!_rubbersManipulator) return;
    _rubbersManipulator->StartedPlacingRubber.Unsubscribe(this, &RubberPlaceSound::OnStartedPlacingRubber);
    _rubbersManipulator->PlacedRubber.Unsubscribe(this, &RubberPlaceSound::OnPlacedRubber);
}

void RubberPlaceSound::OnStartedPlacingRubber() {
    // The two players are checked separately, so leaving one unset silences only its own event.
    if (_startedPlacingSound) _startedPlacingSound->Play();
}

void RubberPlaceSound::OnPlacedRubber() {
    if (_placedSound) _placedSound->Play();
}

}  // namespace Core::Audio

using Core::Audio::RubberPlaceSound;

ENGINE_REGISTER_TYPE(RubberPlaceSound, "Core.Audio.RubberPlaceSound")
    .Base<Engine::ScriptedComponent>()
    .Field("_startedPlacingSound", &RubberPlaceSound::_startedPlacingSound)
    .Field("_placedSound", &RubberPlaceSound::_placedSound)
    .Method("Construct", &RubberPlaceSound::Construct);
