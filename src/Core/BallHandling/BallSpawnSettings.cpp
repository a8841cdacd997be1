/*
 * Registers the launch tuning as a configuration asset whose four values are exposed to
 * reflection; the class itself only hands them out.
 */
#include "Core/BallHandling/BallSpawnSettings.h"

#include "Engine/Reflection/TypeBuilder.h"

using Core::BallHandling::BallSpawnSettings;

ENGINE_REGISTER_TYPE(BallSpawnSettings, "Core.BallHandling.BallSpawnSettings")
    .Base<Engine::ConfigurationAsset>()
    .Field("_speed", &BallSpawnSettings::_speed)
    .Field("_spawnCooldown", &BallSpawnSettings::_spawnCooldown)
    .Field("_spawnStartDelay", &BallSpawnSettings::_spawnStartDelay)
    .Field("_maxLifetime", &BallSpawnSettings::_maxLifetime);
