// The cost of a frame of a running level: the shipped cannon, bin, ball, pin
// and band templates with 200 balls in flight at once, each integrating its
// own flight and moving its kinematic body through the play-area trigger, and
// two bands held taut between their pins across the balls' way.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kBalls = 200;
constexpr float kFrame = 1.0f / 60.0f;

// Launches one ball per frame, with lifetimes and a play area large enough
// that none ends while the frames are measured.
void WriteBenchLevel(Engine::ContentDatabase& content) {
    content.LoadText("bench/Launch.asset.json", R"({"type": "Core.BallHandling.BallSpawnSettings",
        "fields": {"_speed": 10, "_spawnCooldown": 0, "_maxLifetime": 100000}})");
    content.LoadText("bench/Ball.template.json", R"({"template": "templates/Ball.template.json",
        "overrides": [{"path": "", "type": "Core.BallHandling.Ball",
                       "fields": {"_ballSpawnSettings": {"asset": "bench/Launch.asset.json"}}}]})");
    content.LoadText("bench/Level.template.json", R"({
      "name": "BenchLevel",
      "components": [
        {"type": "Kestrow.DIFramework.Resolver", "fields": {"_dependencySource": "All"}},
        {"type": "Core.Levels.LevelObjectsInfo", "fields": {"_ballBin": {"ref": "Bin"}, "_ballSpawner": {"ref": "Cannon"},
                                                           "_levelHints": {"ref": "."}}},
        {"type": "Core.Levels.LevelHints", "fields": {"_hintsConfig": {"asset": "assets/HintsConfig.asset.json"}}},
        {"type": "Core.Rubber.BuiltInRubberList", "fields": {"_pinPairs": [
          {"Pin0": {"ref": "Pin A"}, "Pin1": {"ref": "Pin B"}}, {"Pin0": {"ref": "Pin C"}, "Pin1": {"ref": "Pin D"}}]}}
      ],
      "children": [
        {"template": "templates/Cannon.template.json", "name": "Cannon",
         "transform": {"position": [0, 0, 0], "rotation": [0, 0, 80]},
         "overrides": [{"path": "", "type": "Core.BallHandling.BallSpawner", "fields": {
            "_ballSpawnSettings": {"asset": "bench/Launch.asset.json"},
            "_ballTemplate": {"template": "bench/Ball.template.json"}}}]},
        {"template": "templates/Bin.template.json", "name": "Bin", "transform": {"position": [0, -100000, 0]}},
        {"template": "templates/Pin.template.json", "name": "Pin A", "transform": {"position": [-4, 3, 0]}},
        {"template": "templates/Pin.template.json", "name": "Pin B", "transform": {"position": [4, 4, 0]}},
        {"template": "templates/Pin.template.json", "name": "Pin C", "transform": {"position": [-6, -3, 0]}},
        {"template": "templates/Pin.template.json", "name": "Pin D", "transform": {"position": [6, -2, 0]}},
        {"template": "templates/PlayArea.template.json", "name": "PlayArea",
         "overrides": [{"path": "", "type": "Engine.BoxCollider", "fields": {"size": [100000, 100000, 100]}}]}
      ]
    })");
    content.LoadText("bench/Config.asset.json", R"({"type": "Core.Levels.LevelConfig", "fields": {
        "_balls": 200, "_minBalls": [1, 2, 3, 4], "_reward": [1, 2, 3, 4],
        "_levelTemplate": {"template": "bench/Level.template.json"},
        "_rubberTemplate": {"template": "templates/RubberBand.template.json"},
        "_ballMaterials": [{"asset": "assets/materials/BallCoral.asset.json"}]}})");
    content.LoadText("bench/List.asset.json", R"({"type": "Core.Levels.LevelList",
        "fields": {"_levelConfigs": [{"asset": "bench/Config.asset.json"}]}})");
}

}  // namespace

static void BM_LevelFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "elastica-game-bench";
    std::filesystem::remove_all(data);
    Engine::RuntimeOptions options;
    options.dataDirectory = data;
    Engine::Runtime engine(std::move(options));
    Engine::ContentDatabase& content =
        Engine::ContentDatabase::Open(engine, std::filesystem::path(ELASTICA_SOURCE_DIR) / "content");
    content.LoadProject();
    WriteBenchLevel(content);
    auto& scene = static_cast<Engine::ObjectTemplate&>(content.LoadText("bench/Game.scene.json", R"({"objects": [
        {"name": "Composition",
         "components": [
           {"type": "Kestrow.DIFramework.RootDependencyContainer"},
           {"type": "Kestrow.DIFramework.Containers.ListDependencyContainer", "fields": {"_dependencies": [
             {"ref": "Composition/Camera", "type": "Engine.Camera"},
             {"ref": "Composition/Settings", "type": "Core.GameSettings"},
             {"ref": "Composition/Audio", "type": "Core.Audio.AudioSettings"},
             {"ref": "Composition/Money", "type": "Core.Economics.MoneyStorage"},
             {"ref": "Composition/Level", "type": "Core.Levels.LevelManager"}]}}],
         "children": [
           {"name": "Camera", "components": [{"type": "Engine.Camera"}]},
           {"name": "Settings", "components": [{"type": "Core.GameSettings"}]},
           {"name": "Audio", "components": [
             {"type": "Kestrow.DIFramework.Resolver", "fields": {"_dependencySource": "All"}},
             {"type": "Core.Audio.AudioSettings", "fields": {"_audioMixer": {"asset": "assets/audio/GameMixer.asset.json"},
                                                           "_audioMixerGroup": {"asset": "assets/audio/GameMixerMaster.asset.json"}}}]},
           {"name": "Money", "components": [{"type": "Core.Economics.MoneyStorage"}]},
           {"name": "Level", "components": [
             {"type": "Kestrow.DIFramework.Resolver", "fields": {"_dependencySource": "All"}},
             {"type": "Core.Levels.LevelManager", "fields": {
               "_levelList": {"asset": "bench/List.asset.json"}, "_levelNumberAfterLast": 0}}]}]}]})"));
    auto* manager = Engine::InstantiateAll(scene).front()->GetComponentInChildren<Core::Levels::LevelManager>();
    Core::BallHandling::BallSpawner& cannon = *manager->BallSpawner();
    cannon.StartSpawn();
    while (cannon.BallsLeft() > 0) engine.Tick(kFrame);
    engine.Tick(kFrame);

    int launched = 0;
    for (const auto& ball : cannon.BallsLaunched()) launched += ball->IsDead() || ball->IsCollected() ? 0 : 1;
    if (launched != kBalls) {
        state.SkipWithError("the bench level did not launch its balls");
        return;
    }

    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        engine.Tick(kFrame);
    });
    int flying = 0;
    for (const auto& ball : cannon.BallsLaunched()) flying += ball->IsDead() || ball->IsCollected() ? 0 : 1;
    state.counters["balls_in_flight"] = flying;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
