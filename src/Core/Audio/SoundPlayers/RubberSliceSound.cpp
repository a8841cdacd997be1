/*
 * Forwards each SliceTriggerEntered event of the band's slice collider to a one-shot player while
 * the component is enabled.
 */
#include "Core/Audio/SoundPlayers/RubberSliceSound.h"

#include "Core/Audio/SoundPlayers/SoundOneShot.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Audio::SoundPlayers {

void RubberSliceSound::Construct(Rubber::RubberSliceCollider* rubberSliceCollider, SoundOneShot* sound) {
    _rubberSliceCollider = rubberSliceCollider;
    _sound = sound;
}

void RubberSliceSound::OnEnable() {
    // Needs the collider from Construct, as it is dereferenced without a check; OnDisable does
    // check it.
    _rubberSliceCollider->SliceTriggerEntered.Subscribe(this, &RubberSliceSound::OnSliceTriggerEntered);
}

void RubberSliceSound::OnDisable() {
    if (_rubberSliceCollider) {
        _rubberSliceCollider->SliceTriggerEntered.Unsubscribe(this, &RubberSliceSound::OnSliceTriggerEntered);
    }
}

// The collider that was met is ignored, so the same player answers every crossing, and crossings
// within its delay merge into one sound.
void RubberSliceSound::OnSliceTriggerEntered(Rubber::SliceCollider*) {
    if (_sound) _sound->Play();
}

}  // namespace Core::Audio::SoundPlayers

using Core::Audio::SoundPlayers::RubberSliceSound;

ENGINE_REGISTER_TYPE(RubberSliceSound, "Core.Audio.SoundPlayers.RubberSliceSound")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &RubberSliceSound::Construct);
