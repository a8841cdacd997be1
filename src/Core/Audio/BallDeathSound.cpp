/*
 * Ties the death event of one ball to a random-clip player, listening only between OnEnable and
 * OnDisable.
 */
#include "Core/Audio/BallDeathSound.h"

#include "Core/Audio/SoundPlayers/SoundRandom.h"
#include "Core/BallHandling/Ball.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Audio {

void BallDeathSound::Construct(BallHandling::Ball* ball, SoundPlayers::SoundRandom* sound) {
    _ball = ball;
    _sound = sound;
}

void BallDeathSound::OnEnable() { _ball->Died.Subscribe(this, &BallDeathSound::OnDied); }

void BallDeathSound::OnDisable() {
    // The check covers a ref that no longer yields a ball; OnEnable has no such check, so
    // Construct must have supplied the ball before it.
    if (_ball) _ball->Died.Unsubscribe(this, &BallDeathSound::OnDied);
}

void BallDeathSound::OnDied() {
    if (_sound) _sound->Play();
}

}  // namespace Core::Audio

using Core::Audio::BallDeathSound;

ENGINE_REGISTER_TYPE(BallDeathSound, "Core.Audio.BallDeathSound")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &BallDeathSound::Construct);
