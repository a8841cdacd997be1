/*
 * Combines a group's own level with its mixer's into the one linear factor an AudioSource
 * multiplies in, and registers the fields for reflection.
 */
#include "Engine/Audio/AudioMixerGroup.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/Decibels.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

AudioMixer* AudioMixerGroup::audioMixer() const { return audioMixer_.get(); }

void AudioMixerGroup::SetAudioMixer(AudioMixer* mixer) { audioMixer_.Reset(mixer); }

// Levels in series multiply: a group at -20 dB (0.1) under a mixer gain of 0.5 gives 0.05. Without
// a mixer the group's level stands alone.
float AudioMixerGroup::gain() const {
    const AudioMixer* mixer = audioMixer_.get();
    return DecibelsToGain(volume_) * (mixer ? mixer->gain() : 1.0f);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::AudioMixerGroup, "Engine.AudioMixerGroup")
    .Base<Engine::Asset>()
    .Field("audioMixer", &Engine::AudioMixerGroup::audioMixer_)
    .Field("volume", &Engine::AudioMixerGroup::volume_);
