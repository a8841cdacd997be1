/*
 * Creates all balls of the level up front and launches them one at a time while spawning is on.
 * Each launch moves a ball from the bank to the launched list and restarts the cooldown. Once no
 * balls are left, Update keeps testing the launched ones until all are collected or dead, then
 * raises AllBallsGotTerminal once.
 */
#include "Core/BallHandling/BallSpawner.h"

#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallSpawnSettings.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Material.h"

namespace Core::BallHandling {

namespace {
// A launch due within this many seconds is due now: frame times subtracted in
// float precision leave a trace of the interval where exact ones leave none
// (six frames at 60 per second would otherwise wait for a seventh).
constexpr float kDueTolerance = 1e-4f;
}  // namespace

void BallSpawner::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void BallSpawner::StartSpawn() {
    // Drops any leftover cooldown, so the first ball goes out at the next Update.
    _timeTillNextSpawn = 0.0f;
    _isSpawning = true;
}

void BallSpawner::StopSpawn() { _isSpawning = false; }

void BallSpawner::Awake() { CreateBank(); }

void BallSpawner::CreateBank() {
    // The level manager must be constructed and have its config by Awake; with a ball count above
    // 0 the config also needs at least one material.
    const Levels::LevelConfig& config = *_levelManager->LevelConfig();
    _ballMaterials.assign(config.BallMaterials().begin(), config.BallMaterials().end());
    const int count = config.Balls();
    _ballsBank.reserve(static_cast<std::size_t>(count));
    _ballsLaunched.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The spawn point's pose is taken once, here; Launch fires from the pose the ball already
        // has.
        Engine::SceneObject& object = Engine::Instantiate(_ballTemplate.Template(), _spawnDirectedPoint->position(),
                                                          _spawnDirectedPoint->rotation());
        Ball* ball = object.GetComponent<Ball>();
        const int materialIndex = Engine::Random::Range(0, static_cast<int>(_ballMaterials.size()));
        ball->SetMaterial(_ballMaterials[static_cast<std::size_t>(materialIndex)].get());
        _ballsBank.emplace_back(ball);
        object.SetActive(false);
    }
    _allTerminal = false;
}

void BallSpawner::Update() {
    if (BallsLeft() <= 0) {
        if (!_allTerminal) TestTerminality();
        // LaunchNext takes the front of the bank unchecked and relies on this return.
        return;
    }
    // The countdown runs even while spawning is off.
    _timeTillNextSpawn -= Engine::Time::deltaTime();
    if (_timeTillNextSpawn <= kDueTolerance && _isSpawning) LaunchNext();
}

void BallSpawner::LaunchNext() {
    // Copied rather than bound by reference, because the erase below destroys the bank's own
    // entry.
    Engine::Ref<Ball> ball = _ballsBank.front();
    ball->Launch();
    _ballsLaunched.push_back(ball);
    _ballsBank.erase(_ballsBank.begin());
    BallSpawned.Raise();
    // Set afresh instead of added to the remainder, so a long frame yields one launch and no burst
    // to catch up.
    _timeTillNextSpawn = _ballSpawnSettings->SpawnCooldown();
}

void BallSpawner::TestTerminality() {
    int flying = static_cast<int>(_ballsLaunched.size());
    for (const Engine::Ref<Ball>& ball : _ballsLaunched) {
        // Collected and dead balls no longer count: of 10 launched, 6 collected and 3 dead leave 1
        // flying, so no event yet.
        if (ball->IsCollected() || ball->IsDead()) --flying;
    }
    if (flying != 0) return;
    AllBallsGotTerminal.Raise();
    // Ends the polling in Update, which keeps the event from being raised again every frame.
    _allTerminal = true;
}

}  // namespace Core::BallHandling

using Core::BallHandling::BallSpawner;

ENGINE_REGISTER_TYPE(BallSpawner, "Core.BallHandling.BallSpawner")
    .Base<Engine::ScriptedComponent>()
    .Field("_spawnDirectedPoint", &BallSpawner::_spawnDirectedPoint)
    .Field("_ballSpawnSettings", &BallSpawner::_ballSpawnSettings)
    .Field("_ballTemplate", &BallSpawner::_ballTemplate)
    .Method("Construct", &BallSpawner::Construct)
    .Method("StartSpawn", &BallSpawner::StartSpawn)
    .Method("StopSpawn", &BallSpawner::StopSpawn);
