/*
 * Supplies the base player with a clip drawn anew for each sound that actually starts.
 */
#include "Core/Audio/SoundPlayers/SoundRandom.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Random.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Audio::SoundPlayers {

Engine::AudioClip* SoundRandom::GetClip() {
    if (_audioClips.empty()) return nullptr;
    // Relies on Range excluding its upper bound: with three clips the index must be 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(_audioClips.size()));
    return _audioClips[static_cast<std::size_t>(index)].get();
}

}  // namespace Core::Audio::SoundPlayers

using Core::Audio::SoundPlayers::SoundRandom;

ENGINE_REGISTER_TYPE(SoundRandom, "Core.Audio.SoundPlayers.SoundRandom")
    .Base<Core::Audio::SoundPlayers::AudioElement>()
    .Field("_audioClips", &SoundRandom::_audioClips);
