// The cost of frames of a running level, headless, with the allocations each
// makes:
// - a shipped level in the shipped game scene (the second, whose band stands
//   in the balls' way until the player slices it) at the shipped cannon's
//   pacing, with balls launched and bounced off the band for the whole run;
// - 50, 200 and 800 balls in flight that stay in flight: launched one per
//   frame nearly straight up and bouncing on a band below, with the headless
//   speed in simulated seconds per wall second;
// - a restart: the shipped game scene loaded again and its level created, as
//   the restart button does, in frames of the 200-ball level measured before it;
// - a swipe beside a band with the slicing probe armed, sweeping every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/BallReflector.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Core/Rubber/SliceCollider.h"
#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/StoredSettings.h"
#include "support/AllocationCounter.h"
#include "support/ShippedGame.h"
#include "support/SyncCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The mean cost of a frame of the 200-ball level, for the restart's figure.
double ballFrameSeconds = 0;

// A level config of `balls` balls on `levelTemplate`, listed alone.
void WriteLevelList(Engine::ContentDatabase& content, int balls, const std::string& levelTemplate) {
    content.LoadText("bench/Config.asset.json", R"({"type": "Core.Levels.LevelConfig", "fields": {
        "_balls": )" + std::to_string(balls) + R"(, "_minBalls": [1, 2, 3, 4], "_reward": [1, 2, 3, 4],
        "_levelTemplate": {"template": ")" + levelTemplate + R"("},
        "_rubberTemplate": {"template": "templates/RubberBand.template.json"},
        "_cutRubberTemplate": {"template": "templates/CutRubberBand.template.json"},
        "_ballMaterials": [{"asset": "assets/materials/BallCoral.asset.json"}]}})");
    content.LoadText("bench/List.asset.json", R"({"type": "Core.Levels.LevelList",
        "fields": {"_levelConfigs": [{"asset": "bench/Config.asset.json"}]}})");
}

// A cannon above the start of a long band, launching one ball per frame up
// and along it; nothing ends a ball, and each bounces on along the band for
// longer than a run lasts. The balls spread along the band as they are
// launched, so their density stays the same for any number of balls.
constexpr float kFloorStart = -20;
constexpr float kFloorEnd = 600;
constexpr float kFloorHeight = -6;

void WriteFloorLevel(Engine::ContentDatabase& content) {
    content.LoadText("bench/Launch.asset.json", R"({"type": "Core.BallHandling.BallSpawnSettings",
        "fields": {"_speed": 12, "_spawnCooldown": 0, "_maxLifetime": 100000}})");
    content.LoadText("bench/Ball.template.json", R"({"template": "templates/Ball.template.json",
        "overrides": [{"path": "", "type": "Core.BallHandling.Ball",
                       "fields": {"_ballSpawnSettings": {"asset": "bench/Launch.asset.json"}}}]})");
    const std::string floor = std::to_string(kFloorHeight);
    content.LoadText("bench/Floor.template.json", R"({
      "name": "Floor",
      "components": [
        {"type": "Kestrow.DIFramework.Resolver", "fields": {"_dependencySource": "All"}},
        {"type": "Core.Levels.LevelObjectsInfo", "fields": {"_ballBin": {"ref": "Bin"}, "_ballSpawner": {"ref": "Cannon"},
                                                           "_levelHints": {"ref": "."}}},
        {"type": "Core.Levels.LevelHints", "fields": {"_hintsConfig": {"asset": "assets/HintsConfig.asset.json"}}},
        {"type": "Core.Rubber.BuiltInRubberList", "fields": {"_pinPairs": [
          {"Pin0": {"ref": "Pin Left"}, "Pin1": {"ref": "Pin Right"}}]}}
      ],
      "children": [
        {"template": "templates/Cannon.template.json", "name": "Cannon",
         "transform": {"position": [0, -2, 0], "rotation": [0, 0, 60]},
         "overrides": [{"path": "", "type": "Core.BallHandling.BallSpawner", "fields": {
            "_ballSpawnSettings": {"asset": "bench/Launch.asset.json"},
            "_ballTemplate": {"template": "bench/Ball.template.json"}}}]},
        {"template": "templates/Bin.template.json", "name": "Bin", "transform": {"position": [0, -100000, 0]}},
        {"template": "templates/Pin.template.json", "name": "Pin Left", "transform": {"position": [)" + std::to_string(kFloorStart) + ", " + floor + R"(, 0]}},
        {"template": "templates/Pin.template.json", "name": "Pin Right", "transform": {"position": [)" + std::to_string(kFloorEnd) + ", " + floor + R"(, 0]}},
        {"template": "templates/PlayArea.template.json", "name": "PlayArea",
         "overrides": [{"path": "", "type": "Engine.BoxCollider", "fields": {"size": [100000, 100000, 100]}}]}
      ]
    })");
}

// The services a level needs, with the bench's level list.
const Engine::ObjectTemplate& WriteComposition(Engine::ContentDatabase& content) {
    return static_cast<Engine::ObjectTemplate&>(content.LoadText("bench/Game.scene.json", R"({"objects": [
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
}

// A level of the bench's level list, running headless.
class LevelRun {
public:
    // `write` adds the level's own content before the level is built.
    template <class Write>
    LevelRun(int balls, const std::string& levelTemplate, Write&& write)
        : engine_(FreshRuntimeOptions("elastica-game-bench")), content_(Engine::ContentDatabase::Open(engine_, ShippedContent())) {
        engine_.GetSubsystem<Engine::AudioSystem>().SetBackend(std::make_unique<DeviceLikeAudio>());
        content_.LoadProject();
        write(content_);
        WriteLevelList(content_, balls, levelTemplate);
        const Engine::ObjectTemplate& scene = WriteComposition(content_);
        auto* manager = Engine::InstantiateAll(scene).front()->GetComponentInChildren<Core::Levels::LevelManager>();
        cannon_ = manager->BallSpawner();
    }

    Core::BallHandling::BallSpawner& cannon() { return *cannon_; }
    void Frame() { engine_.Tick(kFrame); }

    int Flying() const {
        int flying = 0;
        for (const auto& ball : cannon_->BallsLaunched()) flying += ball->IsDead() || ball->IsCollected() ? 0 : 1;
        return flying;
    }
    int Collected() const {
        int collected = 0;
        for (const auto& ball : cannon_->BallsLaunched()) collected += ball->IsCollected() ? 1 : 0;
        return collected;
    }
    // Balls over the floor band (or at most a ball's reach into it).
    int AboveFloor() const;

private:
    Engine::Runtime engine_;
    Engine::ContentDatabase& content_;
    Core::BallHandling::BallSpawner* cannon_ = nullptr;
};

int LevelRun::AboveFloor() const {
    int above = 0;
    for (const auto& ball : cannon_->BallsLaunched()) {
        const Engine::Vector3 at = ball->transform().position();
        above += at.x > kFloorStart && at.x < kFloorEnd && at.y > kFloorHeight - 1 ? 1 : 0;
    }
    return above;
}

}  // namespace

// Frames are a fixed number, so that the bank of balls lasts the whole run.
constexpr int kShippedFrames = 3000;
constexpr int kShippedWarmUp = 600;

static void BM_ShippedLevelFrame(benchmark::State& state) {
    ShippedGame run("elastica-game-bench", 1, (kShippedFrames + kShippedWarmUp) / 6 + 20);  // a ball every 0.1 s
    if (!run.InGame()) {
        state.SkipWithError("the game scene did not build level 2");
        return;
    }
    run.engine().GetSubsystem<Engine::AudioSystem>().SetBackend(std::make_unique<DeviceLikeAudio>());
    run.FireWholeBank();
    for (int i = 0; i < kShippedWarmUp; ++i) run.Frame();
    Core::BallHandling::BallSpawner& cannon = run.cannon();
    auto count = [&](auto&& counts) {
        int n = 0;
        for (const auto& ball : cannon.BallsLaunched()) n += counts(*ball) ? 1 : 0;
        return n;
    };
    auto collected = [](const Core::BallHandling::Ball& ball) { return ball.IsCollected(); };
    auto flying = [](const Core::BallHandling::Ball& ball) { return !ball.IsCollected() && !ball.IsDead(); };
    int reflections = 0;
    for (Core::Rubber::BallReflector* reflector : Engine::FindObjectsOfType<Core::Rubber::BallReflector>()) {
        reflector->Bumped.Subscribe(&reflections, [&reflections] { ++reflections; });
    }
    const int collectedBefore = count(collected);
    const auto launchedBefore = static_cast<double>(cannon.BallsLaunched().size());
    double inFlight = 0;
    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        run.Frame();
        inFlight += count(flying);
    });
    if (cannon.BallsLeft() == 0) state.SkipWithError("the cannon ran out of balls during the run");
    state.counters["balls_launched"] = static_cast<double>(cannon.BallsLaunched().size()) - launchedBefore;
    state.counters["balls_collected"] = count(collected) - collectedBefore;
    state.counters["band_reflections"] = reflections;
    state.counters["mean_balls_in_flight"] = inFlight / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShippedLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(kShippedFrames);

// Balls bouncing on a band lose a little height at each bounce: the run ends
// long before the first ball stops bouncing.
constexpr int kFlightFrames = 3000;

static void BM_BallsInFlightFrame(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    LevelRun run(balls, "bench/Floor.template.json", WriteFloorLevel);
    run.cannon().StartSpawn();
    // Every ball launched, then long enough for every list to reach its size.
    while (run.cannon().BallsLeft() > 0) run.Frame();
    for (int i = 0; i < 600; ++i) run.Frame();
    if (run.Flying() != balls) {
        state.SkipWithError("the bench level did not keep its balls in flight");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] { run.Frame(); });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double iterations = static_cast<double>(state.iterations());
    if (balls == 200) ballFrameSeconds = seconds / iterations;
    state.counters["times_real_time"] = iterations * kFrame / seconds;
    state.counters["balls_in_flight"] = run.Flying();
    state.counters["balls_above_band"] = run.AboveFloor();
}
BENCHMARK(BM_BallsInFlightFrame)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond)->Iterations(kFlightFrames);

// The game scene is loaded again from the shipped content, as the restart
// button does, and runs the frame in which its level is built.
static void BM_Restart(benchmark::State& state) {
    ShippedGame run("elastica-restart-bench", 1);
    if (!run.InGame()) {
        state.SkipWithError("the bootstrap scene did not load the game scene");
        return;
    }
    auto restart = [&] {
        Engine::SceneManager::LoadScene(ShippedGame::kGameScene);
        run.Frame();
        run.Frame();
    };
    for (int i = 0; i < 3; ++i) restart();
    const std::uint64_t syncsBefore = SyncCounter::MainThreadSyncs();
    const auto start = std::chrono::steady_clock::now();
    AllocationCounter::CountPerIteration(state, "allocs_per_restart", restart);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["main_thread_syncs_per_restart"] =
        static_cast<double>(SyncCounter::MainThreadSyncs() - syncsBefore) / iterations;
    if (ballFrameSeconds > 0) state.counters["in_200_ball_frames"] = seconds / iterations / ballFrameSeconds;
}
BENCHMARK(BM_Restart)->Unit(benchmark::kMicrosecond);

// A finger swiping to and fro beside the band of shipped level 2 with the
// slicing probe armed: every move sweeps the probe's way against the band's
// links, one move per frame, and never crosses the band.
constexpr int kSwipeFrames = 3000;

static void BM_SwipeFrame(benchmark::State& state) {
    ShippedGame run("elastica-swipe-bench", 1);
    if (!run.InGame()) {
        state.SkipWithError("the game scene did not build level 2");
        return;
    }
    Core::Rubber::RubberSliceCollider& probe = *Engine::FindObjectsOfType<Core::Rubber::RubberSliceCollider>().front();
    int slices = 0;
    probe.SliceTriggerEntered.Subscribe(&slices, [&slices](Core::Rubber::SliceCollider*) { ++slices; });
    probe.Prepare();
    int frame = 0;
    auto swipeFrame = [&] {
        const float phase = static_cast<float>(frame++ % 60) / 60.0f;
        const float along = phase < 0.5f ? phase * 2 : 2 - phase * 2;
        probe.UpdateCollider({-3.0f + along * 2.0f, 1.0f + along * 5.0f, 0.5f});
        run.Frame();
    };
    for (int i = 0; i < 120; ++i) swipeFrame();
    AllocationCounter::CountPerIteration(state, "allocs_per_frame", swipeFrame);
    if (slices != 0) state.SkipWithError("the swipe sliced the band it passes");
}
BENCHMARK(BM_SwipeFrame)->Unit(benchmark::kMicrosecond)->Iterations(kSwipeFrames);

BENCHMARK_MAIN();
