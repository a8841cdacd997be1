/*
 * Registers the level configuration's fields and a content check over them. The check reports each
 * problem against its field and carries on, so one pass can list several. LevelManager depends on
 * these rules when it counts stars, picks a reward and instantiates the level.
 */
#include "Core/Levels/LevelConfig.h"

#include <string>

#include "Core/Levels/LevelObjectsInfo.h"
#include "Core/Rubber/RubberBand.h"
#include "Engine/Content/FieldChecks.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Material.h"

using Core::Levels::LevelConfig;

namespace {

// What a level needs to be played without a fault: thresholds that count
// up, a reward for every star count a win can end with, its templates and
// materials for its balls.
void CheckLevelConfig(const LevelConfig& config, Engine::FieldProblems& problems) {
    const std::vector<int>& thresholds = config.MinBalls();
    for (std::size_t i = 1; i < thresholds.size(); ++i) {
        // Equal neighbours pass; only a drop is reported, at the later entry. Thresholds 3, 5, 4,
        // 8 give one problem, at index 2.
        if (thresholds[i] < thresholds[i - 1]) {
            problems.Add("_minBalls", i, "the thresholds must be ascending: " + std::to_string(thresholds[i]) +
                                             " is below " + std::to_string(thresholds[i - 1]));
        }
    }
    // A win's star count runs from 0 to the number of thresholds minus 1 and is used directly as
    // an index into the rewards. Four thresholds allow counts 0 to 3 and so need four rewards;
    // extra entries are accepted.
    if (config.Reward().size() < thresholds.size()) {
        problems.Add("_reward", "needs a reward for each star count a win can end with (" +
                                    std::to_string(thresholds.size()) + " entries for " +
                                    std::to_string(thresholds.size()) + " thresholds), not " +
                                    std::to_string(config.Reward().size()));
    }
    if (!config.LevelTemplate()) problems.Add("_levelTemplate", "needs the template of the level's objects");
    if (!config.RubberTemplate()) problems.Add("_rubberTemplate", "needs the template of a rubber band");
    if (!config.CutRubberTemplate()) problems.Add("_cutRubberTemplate", "needs the template of a cut rubber band");
    const auto& materials = config.BallMaterials();
    if (materials.empty()) problems.Add("_ballMaterials", "needs at least one material for the balls");
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // An empty slot is reported by its index, separately from an empty list.
        if (!materials[i]) problems.Add("_ballMaterials", i, "names no material");
    }
}

// The constant exists for its initialiser, which registers the check during static initialisation.
const bool kLevelConfigChecked = Engine::RegisterFieldCheck<LevelConfig>(&CheckLevelConfig);

}  // namespace

ENGINE_REGISTER_TYPE(LevelConfig, "Core.Levels.LevelConfig")
    .Base<Engine::ConfigurationAsset>()
    .Field("_balls", &LevelConfig::_balls)
    .Field("_minBalls", &LevelConfig::_minBalls)
    .Field("_reward", &LevelConfig::_reward)
    .Field("_levelTemplate", &LevelConfig::_levelTemplate)
    .Field("_rubberTemplate", &LevelConfig::_rubberTemplate)
    .Field("_cutRubberTemplate", &LevelConfig::_cutRubberTemplate)
    .Field("_ballMaterials", &LevelConfig::_ballMaterials);
