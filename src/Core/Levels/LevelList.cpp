#include "Core/Levels/LevelList.h"

#include "Core/Levels/LevelConfig.h"
#include "Engine/Reflection/TypeBuilder.h"

using Core::Levels::LevelList;

ENGINE_REGISTER_TYPE(LevelList, "Core.Levels.LevelList")
    .Base<Engine::ConfigurationAsset>()
    .Field("_levelConfigs", &LevelList::_levelConfigs);
