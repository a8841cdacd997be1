#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::BallHandling {

// The launch tuning shared by the cannon, every ball and the launch activator.
class BallSpawnSettings : public Engine::ConfigurationAsset {
public:
    // Launch speed, world units per second.
    float Speed() const { return _speed; }
    // Seconds between two launches while spawning.
    float SpawnCooldown() const { return _spawnCooldown; }
    // Seconds a press must last before spawning starts.
    float SpawnStartDelay() const { return _spawnStartDelay; }
    // Seconds of physics-step time after which a launched ball dies.
    float MaxLifetime() const { return _maxLifetime; }

private:
    ENGINE_REFLECT(BallSpawnSettings)
    float _speed = 10.0f;
    float _spawnCooldown = 0.1f;
    float _spawnStartDelay = 0.5f;
    float _maxLifetime = 5.0f;
};

}  // namespace Core::BallHandling
