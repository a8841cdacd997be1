/*
 * Declares a component that connects a spawner's launch event to a particle system.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class ParticleSystem;
}

namespace Core::BallHandling {
class BallSpawner;
}

namespace Core::VFX {

// Plays its particle system at every launch of the cannon.
class BallSpawnedVFX : public Engine::ScriptedComponent {
public:
    void Construct(BallHandling::BallSpawner* ballSpawner);

    // Paired with OnDisable, so launches made while the component is disabled play nothing and are
    // not made up for later.
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(BallSpawnedVFX)
    void OnBallSpawned();

    // Can stay empty; launches then have no effect here.
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<BallHandling::BallSpawner> _ballSpawner;
};

}  // namespace Core::VFX
