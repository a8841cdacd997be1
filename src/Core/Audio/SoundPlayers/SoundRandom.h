#pragma once

#include <vector>

#include "Core/Audio/SoundPlayers/AudioElement.h"

namespace Core::Audio::SoundPlayers {

// Plays one of its clips, chosen uniformly at random each time; nothing when
// it has none.
class SoundRandom : public AudioElement {
protected:
    Engine::AudioClip* GetClip() override;

private:
    ENGINE_REFLECT(SoundRandom)
    std::vector<Engine::Ref<Engine::AudioClip>> _audioClips;
};

}  // namespace Core::Audio::SoundPlayers
