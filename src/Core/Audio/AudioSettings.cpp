/*
 * Keeps the mixer's volume parameter in step with the game's sound switch. The volume is applied
 * once in Awake and again on each SoundSwitched while enabled; both paths read the switch afresh
 * from the settings. Construct must come before Awake, or the first application only logs a
 * warning.
 */
#include "Core/Audio/AudioSettings.h"

#include <string>

#include "Core/GameSettings.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Audio {

void AudioSettings::Construct(GameSettings* gameSettings) { _gameSettings = gameSettings; }

void AudioSettings::Awake() { ApplyVolume(); }

void AudioSettings::OnEnable() {
    // Missing settings are passed over here, since ApplyVolume reports them.
    if (_gameSettings) _gameSettings->SoundSwitched.Subscribe(this, &AudioSettings::ApplyVolume);
}

void AudioSettings::OnDisable() {
    if (_gameSettings) _gameSettings->SoundSwitched.Unsubscribe(this, &AudioSettings::ApplyVolume);
}

void AudioSettings::ApplyVolume() {
    Engine::AudioMixer* mixer = _audioMixer.get();
    if (mixer == nullptr || !_gameSettings) {
        Engine::Log::Warning("Core.Audio.AudioSettings: no mixer or game settings, the volume stays as it is", this);
        return;
    }
    // In decibels 0 leaves the level unchanged, and the default of -80 cuts the amplitude to a
    // ten-thousandth, which is practically silent.
    const float volume = _gameSettings->SoundAllowed() ? 0.0f : _minVolume;
    // A refused parameter is only logged, so a wrongly set up mixer does not stop the game.
    if (!mixer->SetFloat(MixerVolumeParameterKey, volume)) {
        Engine::Log::Warning(std::string("Core.Audio.AudioSettings: the mixer exposes no \"") +
                                 MixerVolumeParameterKey + "\" parameter",
                             this);
    }
}

}  // namespace Core::Audio

using Core::Audio::AudioSettings;

ENGINE_REGISTER_TYPE(AudioSettings, "Core.Audio.AudioSettings")
    .Base<Engine::ScriptedComponent>()
    .Field("_minVolume", &AudioSettings::_minVolume)
    .Field("_audioMixerGroup", &AudioSettings::_audioMixerGroup)
    .Field("_audioMixer", &AudioSettings::_audioMixer)
    .Method("Construct", &AudioSettings::Construct);
