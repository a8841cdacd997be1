/*
 * Registers the level list with reflection and a content check for it. The check reports an empty
 * list and each entry without a configuration, because LevelManager picks an entry by index and
 * dereferences it.
 */
#include "Core/Levels/LevelList.h"

#include "Core/Levels/LevelConfig.h"
#include "Engine/Content/FieldChecks.h"
#include "Engine/Reflection/TypeBuilder.h"

using Core::Levels::LevelList;

namespace {

void CheckLevelList(const LevelList& list, Engine::FieldProblems& problems) {
    const auto& configs = list.LevelConfigs();
    if (configs.empty()) problems.Add("_levelConfigs", "needs at least one level");
    for (std::size_t i = 0; i < configs.size(); ++i) {
        if (!configs[i]) problems.Add("_levelConfigs", i, "names no level configuration");
    }
}

// Initialising this constant is what registers the check.
const bool kLevelListChecked = Engine::RegisterFieldCheck<LevelList>(&CheckLevelList);

}  // namespace

ENGINE_REGISTER_TYPE(LevelList, "Core.Levels.LevelList")
    .Base<Engine::ConfigurationAsset>()
    .Field("_levelConfigs", &LevelList::_levelConfigs);
