/*
 * Delays the cannon's start and stops it on request. TryActivateSpawner arms a countdown, Update
 * runs it down frame by frame and then starts the spawner, and StopSpawner ends either stage. The
 * spawner comes from the level manager when LevelStarted is raised, so that event must precede the
 * end of a countdown.
 */
#include "Core/BallHandling/BallSpawnerActivator.h"

#include "Core/BallHandling/BallSpawnSettings.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::BallHandling {

void BallSpawnerActivator::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void BallSpawnerActivator::OnEnable() {
    // Construct must have run before this, since the manager is dereferenced here.
    _levelManager->LevelStarted.Subscribe(this, &BallSpawnerActivator::OnLevelStarted);
}

void BallSpawnerActivator::OnDisable() {
    if (_levelManager) _levelManager->LevelStarted.Unsubscribe(this, &BallSpawnerActivator::OnLevelStarted);
}

void BallSpawnerActivator::OnLevelStarted() { _ballSpawner = _levelManager->BallSpawner(); }

void BallSpawnerActivator::TryActivateSpawner() {
    _isActivated = false;
    _isTryingToActivate = true;
    _spawnerStartTimer = _ballSpawnSettings->SpawnStartDelay();
}

void BallSpawnerActivator::StopSpawner() {
    if (_ballSpawner) _ballSpawner->StopSpawn();
    _isActivated = false;
    _isTryingToActivate = false;
}

void BallSpawnerActivator::Update() {
    if (!_isTryingToActivate) return;
    _spawnerStartTimer -= Engine::Time::deltaTime();
    // Only a timer below zero fires: a delay of 0.2 with frames of 0.125 leaves 0.075, then -0.05,
    // so the second frame starts the spawner.
    if (_spawnerStartTimer >= 0.0f) return;
    _ballSpawner->StartSpawn();
    _isActivated = true;
    _isTryingToActivate = false;
}

}  // namespace Core::BallHandling

using Core::BallHandling::BallSpawnerActivator;

ENGINE_REGISTER_TYPE(BallSpawnerActivator, "Core.BallHandling.BallSpawnerActivator")
    .Base<Engine::ScriptedComponent>()
    .Field("_ballSpawnSettings", &BallSpawnerActivator::_ballSpawnSettings)
    .Method("Construct", &BallSpawnerActivator::Construct)
    .Method("TryActivateSpawner", &BallSpawnerActivator::TryActivateSpawner)
    .Method("StopSpawner", &BallSpawnerActivator::StopSpawner);
