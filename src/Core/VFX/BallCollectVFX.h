/*
 * Declares a component that links a ball bin's collection event to a particle system.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class ParticleSystem;
}

namespace Core::BallHandling {
class BallBin;
}

namespace Core::VFX {

// Plays its particle system for every collected ball.
class BallCollectVFX : public Engine::ScriptedComponent {
public:
    void Construct(BallHandling::BallBin* ballBin);

    // Subscribes here and unsubscribes in OnDisable; the two must stay paired, or a ball would
    // play the effect more than once.
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(BallCollectVFX)
    void OnBallCollected();

    // May be left unset, in which case collected balls play nothing.
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<BallHandling::BallBin> _ballBin;
};

}  // namespace Core::VFX
