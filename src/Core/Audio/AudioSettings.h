#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace Engine

namespace Core {
class GameSettings;
}

namespace Core::Audio {

// The game's one mixer: its master volume follows the sound switch, and every
// sound player outputs to its group.
class AudioSettings : public Engine::ScriptedComponent {
public:
    // The mixer's exposed master volume, in decibels.
    static constexpr const char* MixerVolumeParameterKey = "Volume";

    void Construct(GameSettings* gameSettings);

    Engine::AudioMixerGroup* MixerGroup() const { return _audioMixerGroup.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(AudioSettings)
    // 0 dB while sound is allowed, _minVolume otherwise.
    void ApplyVolume();

    float _minVolume = -80.0f;
    Engine::Ref<Engine::AudioMixerGroup> _audioMixerGroup;
    Engine::Ref<Engine::AudioMixer> _audioMixer;
    Engine::Ref<GameSettings> _gameSettings;
};

}  // namespace Core::Audio
