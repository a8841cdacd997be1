/*
 * Turns playback requests into calls on the current runtime's AudioSystem, which holds the voices;
 * the source keeps only settings and references. Play and PlayOneShot pass through CanPlay first,
 * and the mixer later reads volume, pitch, loop and output gain back from the source. Enabling the
 * source may start its clip, and disabling it stops all of its voices.
 */
#include "Engine/Audio/AudioSource.h"

#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

void AudioSource::SetClip(AudioClip* clip) { clip_.Reset(clip); }

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) { outputAudioMixerGroup_.Reset(group); }

// `what` is the method name shown in the warning. Callers test for a missing clip first, so that
// case stays silent.
bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource.") + what + ": the source is switched off or its object is inactive", this);
    return false;
}

void AudioSource::Play() {
    AudioClip* played = clip_.get();
    if (played == nullptr || !CanPlay("Play")) return;
    // A scale of 1 leaves the level to the source, and false asks for the main voice, which
    // replaces the earlier one.
    Current().GetSubsystem<AudioSystem>().Play(*this, *played, 1, false);
}

void AudioSource::Stop() {
    // Without an audio system there are no voices to stop.
    if (AudioSystem* system = Current().FindSubsystem<AudioSystem>()) system->Stop(*this);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (clip == nullptr || !CanPlay("PlayOneShot")) return;
    Current().GetSubsystem<AudioSystem>().Play(*this, *clip, volumeScale, true);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = Current().FindSubsystem<AudioSystem>();
    return system != nullptr && system->IsPlaying(*this);
}

float AudioSource::outputGain() const {
    const AudioMixerGroup* group = outputAudioMixerGroup_.get();
    return group ? group->gain() : 1.0f;
}

void AudioSource::OnEnable() {
    // Play asks CanPlay, so the source must already count as active and enabled when this runs, or
    // it only logs a warning.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::AudioSource, "Engine.AudioSource")
    .Base<Engine::Behaviour>()
    .Field("clip", &Engine::AudioSource::clip_)
    .Field("volume", &Engine::AudioSource::volume_)
    .Field("pitch", &Engine::AudioSource::pitch_)
    .Field("loop", &Engine::AudioSource::loop_)
    .Field("playOnAwake", &Engine::AudioSource::playOnAwake_)
    .Field("outputAudioMixerGroup", &Engine::AudioSource::outputAudioMixerGroup_)
    .Method("Play", &Engine::AudioSource::Play)
    .Method("Stop", &Engine::AudioSource::Stop);
