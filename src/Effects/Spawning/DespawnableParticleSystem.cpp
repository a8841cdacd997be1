#include "Effects/Spawning/DespawnableParticleSystem.h"

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Kestrow::Effects::Spawning {

void DespawnableParticleSystem::Awake() {
    _particleSystem = GetComponent<Engine::ParticleSystem>();
    if (!_particleSystem) Engine::Log::Error(Engine::TextForm(*this) + " has no particle system to play.", this);
}

void DespawnableParticleSystem::Spawn(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    BasicDespawnableObject::Spawn(position, rotation);
    if (!_particleSystem) return;
    // A system that plays on activation is already emitting; stopping first
    // makes Play start a new cycle, burst included.
    _particleSystem->Stop();
    _particleSystem->Clear();
    _particleSystem->Play();
}

void DespawnableParticleSystem::OnParticleSystemStopped() { Despawn(); }

}  // namespace Kestrow::Effects::Spawning

ENGINE_REGISTER_TYPE(Kestrow::Effects::Spawning::DespawnableParticleSystem,
                     "Kestrow.Effects.Spawning.DespawnableParticleSystem")
    .Base<Kestrow::Spawning::BasicDespawnableObject>();
