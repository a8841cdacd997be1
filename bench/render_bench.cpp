// The cost of a frame of the showcase scene read from the shipped content:
// drawn offscreen at the window size (lit primitives, a band, a line,
// particles and the UI over them, supersampled), and simulated without
// drawing as a headless run does between the frames it keeps; with the
// allocations each frame makes. The button is pressed now and then, so that
// the confetti bursts and the button tints.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Rendering/OffscreenBackend.h"
#include "Engine/Rendering/RenderSystem.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPressEvery = 90;               // frames
const Engine::Vector2 kButtonMiddle{270, 100};  // in a 540x960 picture

Engine::RuntimeOptions BenchOptions() {
    Engine::RuntimeOptions options;
    options.dataDirectory = "/tmp/elastica-bench";
    return options;
}

// A runtime showing the showcase scene offscreen at 540x960.
class ShowcaseRun {
public:
    explicit ShowcaseRun(bool drawEveryFrame) : runtime_(BenchOptions()) {
        auto& database = Engine::ContentDatabase::Open(
            runtime_, std::filesystem::path(ELASTICA_SOURCE_DIR) / "content");
        const Engine::ObjectTemplate& scene = database.LoadScene("scenes/Showcase.scene.json");
        runtime_.sceneManager().SetScenes({{"Showcase", [&scene]() -> const Engine::ObjectTemplate& { return scene; }}});
        auto& render = runtime_.GetSubsystem<Engine::RenderSystem>();
        render.SetBackend(std::make_unique<Engine::OffscreenBackend>(540, 960));
        render.SetDrawEveryFrame(drawEveryFrame);
        loaded_ = runtime_.sceneManager().LoadNow(0);
        // Past the first press, so that every pool has grown once.
        for (int i = 0; i < 2 * kPressEvery; ++i) Frame();
    }

    bool loaded() const { return loaded_; }
    std::size_t objects() const { return runtime_.SceneObjectCount(); }

    void Frame() {
        if (frame_ % kPressEvery == 0) pointers().Push({Engine::PointerPhase::Down, kButtonMiddle, 0});
        if (frame_ % kPressEvery == 6) pointers().Push({Engine::PointerPhase::Up, kButtonMiddle, 0});
        runtime_.Tick(kFrame);
        ++frame_;
    }

private:
    Engine::PointerQueue& pointers() { return runtime_.GetSubsystem<Engine::PointerQueue>(); }

    Engine::Runtime runtime_;
    long frame_ = 0;
    bool loaded_ = false;
};

void RunFrames(benchmark::State& state, bool drawEveryFrame) {
    ShowcaseRun run(drawEveryFrame);
    if (!run.loaded()) {
        state.SkipWithError("the showcase scene cannot be loaded");
        return;
    }
    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        run.Frame();
    });
    state.counters["objects"] = static_cast<double>(run.objects());
}

}  // namespace

static void BM_ShowcaseFrameDrawn(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_ShowcaseFrameDrawn)->Unit(benchmark::kMillisecond);

static void BM_ShowcaseFrameUndrawn(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_ShowcaseFrameUndrawn)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
