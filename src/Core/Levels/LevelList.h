/*
 * Holds the ordered configurations that LevelManager indexes by level number. Callers get read
 * access only; reflection reaches the private field under its registered name.
 */
#pragma once

#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {

class LevelConfig;

// The level configurations in play order.
class LevelList : public Engine::ConfigurationAsset {
public:
    const std::vector<Engine::Ref<LevelConfig>>& LevelConfigs() const { return _levelConfigs; }

private:
    ENGINE_REFLECT(LevelList)
    std::vector<Engine::Ref<LevelConfig>> _levelConfigs;
};

}  // namespace Core::Levels
