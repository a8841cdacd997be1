#include "Core/Levels/LevelConfig.h"

#include "Core/Levels/LevelObjectsInfo.h"
#include "Core/Rubber/RubberBand.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Material.h"

using Core::Levels::LevelConfig;

ENGINE_REGISTER_TYPE(LevelConfig, "Core.Levels.LevelConfig")
    .Base<Engine::ConfigurationAsset>()
    .Field("_balls", &LevelConfig::_balls)
    .Field("_minBalls", &LevelConfig::_minBalls)
    .Field("_reward", &LevelConfig::_reward)
    .Field("_levelTemplate", &LevelConfig::_levelTemplate)
    .Field("_rubberTemplate", &LevelConfig::_rubberTemplate)
    .Field("_cutRubberTemplate", &LevelConfig::_cutRubberTemplate)
    .Field("_ballMaterials", &LevelConfig::_ballMaterials);
