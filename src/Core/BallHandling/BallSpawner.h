#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/TemplateRef.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Material;
class Transform;
}  // namespace Engine

namespace Core::Levels {
class LevelManager;
}

namespace Core::BallHandling {

class Ball;
class BallSpawnSettings;

// The cannon. On creation it makes the level's whole supply of balls, hidden
// in a bank at the muzzle; while spawning is on it launches one every
// cooldown, and once the bank is empty and every launched ball is terminal it
// raises AllBallsGotTerminal, once.
class BallSpawner : public Engine::ScriptedComponent {
public:
    // Raised after each launch.
    Engine::Event<> BallSpawned;
    // Raised once, in the first frame in which every ball is terminal.
    Engine::Event<> AllBallsGotTerminal;

    void Construct(Levels::LevelManager* levelManager);

    // The next frame's update launches a ball.
    void StartSpawn();
    void StopSpawn();

    int BallsLeft() const { return static_cast<int>(_ballsBank.size()); }
    // The muzzle: balls are created at its position and rotation.
    Engine::Transform* SpawnDirectedPoint() const { return _spawnDirectedPoint.get(); }
    // The launched balls in launch order, terminal ones included.
    const std::vector<Engine::Ref<Ball>>& BallsLaunched() const { return _ballsLaunched; }

    void Awake() override;
    void Update() override;

private:
    ENGINE_REFLECT(BallSpawner)
    void CreateBank();
    void LaunchNext();
    void TestTerminality();

    Engine::Ref<Engine::Transform> _spawnDirectedPoint;
    Engine::Ref<BallSpawnSettings> _ballSpawnSettings;
    Engine::TemplateRef<Ball> _ballTemplate;
    std::vector<Engine::Ref<Engine::Material>> _ballMaterials;
    std::vector<Engine::Ref<Ball>> _ballsBank;
    std::vector<Engine::Ref<Ball>> _ballsLaunched;
    bool _isSpawning = false;
    float _timeTillNextSpawn = 0.0f;
    bool _allTerminal = false;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::BallHandling
