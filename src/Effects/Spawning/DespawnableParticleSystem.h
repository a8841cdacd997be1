#pragma once

#include "Engine/Core/Ref.h"
#include "Spawning/BasicDespawnableObject.h"

namespace Engine {
class ParticleSystem;
}

namespace Kestrow::Effects::Spawning {

// A pooled particle effect: each spawn replays the particle system on its
// object from an empty start, and the object despawns itself (returning to
// its pool) when the system reports that it has stopped. The system's stop
// action must be the callback. Without a particle system it logs an error on
// creation and spawns as a plain despawnable object.
class DespawnableParticleSystem : public Kestrow::Spawning::BasicDespawnableObject {
public:
    void Spawn(const Engine::Vector3& position, const Engine::Quaternion& rotation) override;

    void Awake() override;
    void OnParticleSystemStopped() override;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

}  // namespace Kestrow::Effects::Spawning
