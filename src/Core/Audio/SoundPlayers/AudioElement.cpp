/*
 * Base of the sound players: Awake finds or adds the audio source and configures it, Play
 * schedules a delayed callback, and PlayNow then asks the subclass for a clip. The pending
 * callback is keyed on the element itself, which is how a new Play finds and cancels it.
 */
#include "Core/Audio/SoundPlayers/AudioElement.h"

#include <algorithm>

#include "Core/Audio/AudioSettings.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweening.h"

namespace Core::Audio::SoundPlayers {

void AudioElement::Construct(AudioSettings* audioSettings) { _audioSettings = audioSettings; }

void AudioElement::Awake() {
    Engine::AudioSource* source = sceneObject().GetComponent<Engine::AudioSource>();
    if (source == nullptr) source = &sceneObject().AddComponent<Engine::AudioSource>();
    _audioSource = source;
    // The settings are read only here, so Construct must precede Awake for the routing to take
    // effect.
    if (_audioSettings) source->SetOutputAudioMixerGroup(_audioSettings->MixerGroup());
    source->SetLoop(false);
    source->SetPlayOnAwake(false);
}

void AudioElement::OnEnable() {
    if (_runWhenEnabled) Play();
}

void AudioElement::Play() {
    Engine::Tweening::Kill(this);
    Engine::Tweening::CreateSequence()
        .AppendInterval(_delay)
        .AppendCallback([this] { PlayNow(); })
        .SetId(this)
        .SetLink(*this);
}

void AudioElement::PlayNow() {
    Engine::AudioSource* source = _audioSource.get();
    // Tested after the delay rather than in Play, since the source may have been disabled or lost
    // while waiting.
    if (source == nullptr || !source->isActiveAndEnabled()) return;
    // GetClip runs only now, so a Play dropped during its delay never picks a clip.
    source->PlayOneShot(GetClip());
}

float AudioElement::Pitch() const { return _audioSource ? _audioSource->pitch() : 1.0f; }

void AudioElement::SetPitch(float pitch) {
    if (_audioSource) _audioSource->SetPitch(std::max(pitch, 0.0f));
}

}  // namespace Core::Audio::SoundPlayers

using Core::Audio::SoundPlayers::AudioElement;

ENGINE_REGISTER_TYPE(AudioElement, "Core.Audio.SoundPlayers.AudioElement")
    .Base<Engine::ScriptedComponent>()
    .Field("_delay", &AudioElement::_delay)
    .Field("_runWhenEnabled", &AudioElement::_runWhenEnabled)
    .Method("Construct", &AudioElement::Construct)
    .Method("Play", &AudioElement::Play);
