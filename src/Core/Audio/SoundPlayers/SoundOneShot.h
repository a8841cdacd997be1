/*
 * Declares the simplest sound player, which adds only a clip to what AudioElement provides.
 */
#pragma once

#include "Core/Audio/SoundPlayers/AudioElement.h"

namespace Core::Audio::SoundPlayers {

// Plays one authored clip.
class SoundOneShot : public AudioElement {
protected:
    Engine::AudioClip* GetClip() override;

private:
    ENGINE_REFLECT(SoundOneShot)
    Engine::Ref<Engine::AudioClip> _audioClip;
};

}  // namespace Core::Audio::SoundPlayers
