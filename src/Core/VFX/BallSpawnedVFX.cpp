/*
 * Plays a particle system on each spawn event of one ball spawner. Listening follows the enabled
 * state, and the spawner has to be set through Construct before OnEnable uses it.
 */
#include "Core/VFX/BallSpawnedVFX.h"

#include "Core/BallHandling/BallSpawner.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Core::VFX {

void BallSpawnedVFX::Construct(BallHandling::BallSpawner* ballSpawner) { _ballSpawner = ballSpawner; }

void BallSpawnedVFX::OnEnable() { _ballSpawner->BallSpawned.Subscribe(this, &BallSpawnedVFX::OnBallSpawned); }

void BallSpawnedVFX::OnDisable() {
    // Skipped when the spawner no longer exists, as there is then nothing to unsubscribe from.
    if (_ballSpawner) _ballSpawner->BallSpawned.Unsubscribe(this, &BallSpawnedVFX::OnBallSpawned);
}

void BallSpawnedVFX::OnBallSpawned() {
    if (_particleSystem) _particleSystem->Play();
}

}  // namespace Core::VFX

using Core::VFX::BallSpawnedVFX;

ENGINE_REGISTER_TYPE(BallSpawnedVFX, "Core.VFX.BallSpawnedVFX")
    .Base<Engine::ScriptedComponent>()
    .Field("_particleSystem", &BallSpawnedVFX::_particleSystem)
    .Method("Construct", &BallSpawnedVFX::Construct);
