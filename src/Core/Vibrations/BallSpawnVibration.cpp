/*
 * Turns the spawner's BallSpawned event into one Vibrate call per event, for as long as the
 * component is enabled. Construct has to run before OnEnable, which uses the stored spawner
 * without testing it.
 */
#include "Core/Vibrations/BallSpawnVibration.h"

#include "Core/BallHandling/BallSpawner.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Vibrations {

void BallSpawnVibration::Construct(BallHandling::BallSpawner* ballSpawner) { _ballSpawner = ballSpawner; }

void BallSpawnVibration::OnEnable() { _ballSpawner->BallSpawned.Subscribe(this, &BallSpawnVibration::OnBallSpawned); }

void BallSpawnVibration::OnDisable() {
    if (_ballSpawner) _ballSpawner->BallSpawned.Unsubscribe(this, &BallSpawnVibration::OnBallSpawned);
}

void BallSpawnVibration::OnBallSpawned() { Vibrate(); }

}  // namespace Core::Vibrations

using Core::Vibrations::BallSpawnVibration;

// This Construct hides the base one instead of overriding it; both are registered, and injection
// calls both.
ENGINE_REGISTER_TYPE(BallSpawnVibration, "Core.Vibrations.BallSpawnVibration")
    .Base<Core::Vibrations::VibrationBase>()
    .Method("Construct", &BallSpawnVibration::Construct);
