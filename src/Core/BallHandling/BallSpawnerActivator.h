#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::BallHandling {

class BallSpawner;
class BallSpawnSettings;

// Switches the cannon on once a press has lasted the start delay, and off
// again on release.
class BallSpawnerActivator : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager);

    // The cannon has been switched on by this activator.
    bool IsActivated() const { return _isActivated; }

    // Starts waiting out the start delay.
    void TryActivateSpawner();
    void StopSpawner();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ENGINE_REFLECT(BallSpawnerActivator)
    void OnLevelStarted();

    Engine::Ref<BallSpawnSettings> _ballSpawnSettings;
    bool _isActivated = false;
    bool _isTryingToActivate = false;
    float _spawnerStartTimer = 0.0f;
    Engine::Ref<BallSpawner> _ballSpawner;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::BallHandling
