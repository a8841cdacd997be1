#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Core::Audio {
class AudioSettings;
}

namespace Core::Audio::SoundPlayers {

// A sound player: plays its clip once on the audio source of its object,
// routed to the game's mixer group, after an authored delay.
class AudioElement : public Engine::ScriptedComponent {
public:
    void Construct(AudioSettings* audioSettings);

    // Plays GetClip() after the delay, over whatever the source already
    // plays. A Play still waiting for its delay is dropped, so several calls
    // within one delay (within one frame when it is 0) give one sound.
    void Play();

    float Pitch() const;
    // Clamped to at least 0.
    void SetPitch(float pitch);

    void Awake() override;
    void OnEnable() override;

protected:
    // The clip to play; nullptr plays nothing.
    virtual Engine::AudioClip* GetClip() = 0;

private:
    ENGINE_REFLECT(AudioElement)
    void PlayNow();

    float _delay = 0.0f;
    bool _runWhenEnabled = false;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<AudioSettings> _audioSettings;
};

}  // namespace Core::Audio::SoundPlayers
