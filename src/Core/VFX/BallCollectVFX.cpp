/*
 * Plays a particle system each time the bin reports a collected ball. The component listens only
 * while enabled, and Construct must supply the bin before the first OnEnable.
 */
#include "Core/VFX/BallCollectVFX.h"

#include "Core/BallHandling/BallBin.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Core::VFX {

void BallCollectVFX::Construct(BallHandling::BallBin* ballBin) { _ballBin = ballBin; }

void BallCollectVFX::OnEnable() { _ballBin->BallCollected.Subscribe(this, &BallCollectVFX::OnBallCollected); }

void BallCollectVFX::OnDisable() {
    // The bin may already be gone when this runs, for example during scene teardown, hence the
    // check.
    if (_ballBin) _ballBin->BallCollected.Unsubscribe(this, &BallCollectVFX::OnBallCollected);
}

void BallCollectVFX::OnBallCollected() {
    if (_particleSystem) _particleSystem->Play();
}

}  // namespace Core::VFX

using Core::VFX::BallCollectVFX;

ENGINE_REGISTER_TYPE(BallCollectVFX, "Core.VFX.BallCollectVFX")
    .Base<Engine::ScriptedComponent>()
    .Field("_particleSystem", &BallCollectVFX::_particleSystem)
    .Method("Construct", &BallCollectVFX::Construct);
