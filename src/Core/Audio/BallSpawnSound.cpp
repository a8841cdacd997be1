/*
 * Asks a one-shot player for a sound at each BallSpawned event of the spawner, subscribed from
 * OnEnable to OnDisable.
 */
#include "Core/Audio/BallSpawnSound.h"

#include "Core/Audio/SoundPlayers/SoundOneShot.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Audio {

void BallSpawnSound::Construct(BallHandling::BallSpawner* ballSpawner, SoundPlayers::SoundOneShot* sound) {
    _ballSpawner = ballSpawner;
    _sound = sound;
}

void BallSpawnSound::OnEnable() { _ballSpawner->BallSpawned.Subscribe(this, &BallSpawnSound::OnBallSpawned); }

void BallSpawnSound::OnDisable() {
    if (_ballSpawner) _ballSpawner->BallSpawned.Unsubscribe(this, &BallSpawnSound::OnBallSpawned);
}

void BallSpawnSound::OnBallSpawned() {
    // Play restarts the player's delay, so launches that follow each other faster than that delay
    // give fewer sounds than balls.
    if (_sound) _sound->Play();
}

}  // namespace Core::Audio

using Core::Audio::BallSpawnSound;

ENGINE_REGISTER_TYPE(BallSpawnSound, "Core.Audio.BallSpawnSound")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &BallSpawnSound::Construct);
