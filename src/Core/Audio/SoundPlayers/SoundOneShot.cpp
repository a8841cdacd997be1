/*
 * Supplies the base player with its single authored clip; the delay, the audio source and the
 * playback itself are all handled by AudioElement.
 */
#include "Core/Audio/SoundPlayers/SoundOneShot.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Audio::SoundPlayers {

Engine::AudioClip* SoundOneShot::GetClip() { return _audioClip.get(); }

}  // namespace Core::Audio::SoundPlayers

using Core::Audio::SoundPlayers::SoundOneShot;

ENGINE_REGISTER_TYPE(SoundOneShot, "Core.Audio.SoundPlayers.SoundOneShot")
    .Base<Core::Audio::SoundPlayers::AudioElement>()
    .Field("_audioClip", &SoundOneShot::_audioClip);
