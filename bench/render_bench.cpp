// The cost of drawn frames, with the allocations each makes:
// - the shipped game scene on level 2 with balls flying, drawn offscreen on
//   the software path at 540x960 (2x2 supersampled), in copies of the
//   supersampled canvas by a plain memcpy measured before it (a stand-in for
//   the memory-bandwidth floor: copied between canvases that are not cached);
// - the canvas's 2x2 resolve against a plain scalar resolve written here;
// - the showcase scene read from the shipped content, drawn offscreen at the
//   window size (lit primitives, a band, a line, particles and the UI over
//   them), and simulated without drawing as a headless run does between the
//   frames it keeps. The button is pressed now and then, so that the confetti
//   bursts and the button tints.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "Core/BallHandling/BallSpawner.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Rendering/OffscreenBackend.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Resolve.h"
#include "support/AllocationCounter.h"
#include "support/ShippedGame.h"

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

constexpr int kGameWidth = 540;
constexpr int kGameHeight = 960;
constexpr std::size_t kCanvasBytes = std::size_t{2 * kGameWidth} * std::size_t{2 * kGameHeight} * 4;
// Per iteration, from the benchmarks that run first, for the ratios.
double memcpySeconds = 0;
double scalarResolveSeconds = 0;

// Runs the benchmark loop and returns the wall seconds per iteration.
template <class Body>
double TimedLoop(benchmark::State& state, const char* allocations, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    AllocationCounter::CountPerIteration(state, allocations, body);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return seconds / static_cast<double>(state.iterations());
}

// A supersampled canvas of random samples.
std::vector<std::uint8_t> Samples() {
    std::vector<std::uint8_t> samples(kCanvasBytes);
    std::uint32_t seed = 12345;
    for (std::uint8_t& sample : samples) {
        seed = seed * 1664525u + 1013904223u;
        sample = static_cast<std::uint8_t>(seed >> 24);
    }
    return samples;
}

// The peer: each frame pixel summed from its four samples, one at a time
// (kept scalar: the optimiser may not vectorise it).
__attribute__((optimize("no-tree-vectorize", "no-tree-slp-vectorize"))) void ScalarResolve(const std::uint8_t* source, Engine::Color32* out) {
    const int pitch = 2 * kGameWidth * 4;
    for (int y = 0; y < kGameHeight; ++y) {
        for (int x = 0; x < kGameWidth; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint8_t* p = source + (2 * y + dy) * pitch + (2 * x + dx) * 4;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                }
            }
            out[y * kGameWidth + x] = Engine::Color32(static_cast<std::uint8_t>((sum[0] + 2) / 4),
                                                      static_cast<std::uint8_t>((sum[1] + 2) / 4),
                                                      static_cast<std::uint8_t>((sum[2] + 2) / 4), 255);
        }
    }
}

}  // namespace

// The copies go round a ring of canvases larger together than the last-level
// cache (32 MiB here), so each reads and writes memory as a frame's first
// touch of its canvas would, rather than copying between two buffers that
// stay cached.
static void BM_CanvasMemcpy(benchmark::State& state) {
    constexpr std::size_t kRing = 8;  // 8 x 8.3 MB
    std::vector<std::vector<std::uint8_t>> canvases(kRing, Samples());
    std::size_t at = 0;
    memcpySeconds = TimedLoop(state, "allocs_per_copy", [&] {
        const std::size_t next = (at + 1) % kRing;
        std::memcpy(canvases[next].data(), canvases[at].data(), kCanvasBytes);
        benchmark::DoNotOptimize(canvases[next].data());
        benchmark::ClobberMemory();
        at = next;
    });
}
BENCHMARK(BM_CanvasMemcpy)->Unit(benchmark::kMicrosecond);

static void BM_ScalarResolvePeer(benchmark::State& state) {
    const std::vector<std::uint8_t> samples = Samples();
    std::vector<Engine::Color32> frame(std::size_t{kGameWidth} * kGameHeight);
    scalarResolveSeconds = TimedLoop(state, "allocs_per_resolve", [&] {
        ScalarResolve(samples.data(), frame.data());
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ScalarResolvePeer)->Unit(benchmark::kMicrosecond);

static void BM_CanvasResolve(benchmark::State& state) {
    const std::vector<std::uint8_t> samples = Samples();
    std::vector<Engine::Color32> frame(std::size_t{kGameWidth} * kGameHeight);
    const double seconds = TimedLoop(state, "allocs_per_resolve", [&] {
        Engine::detail::Resolve2x2(samples.data(), 2 * kGameWidth * 4, frame.data(), kGameWidth, kGameHeight);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    });
    if (scalarResolveSeconds > 0) state.counters["times_faster_than_scalar"] = scalarResolveSeconds / seconds;
}
BENCHMARK(BM_CanvasResolve)->Unit(benchmark::kMicrosecond);

// Level 2 of the game scene with its cannon firing, drawn every frame.
static void BM_GameSceneFrameDrawn(benchmark::State& state) {
    ShippedGame run("elastica-render-bench", 1, 2000, ShippedGame::Size{kGameWidth, kGameHeight});
    if (!run.InGame()) {
        state.SkipWithError("the game scene did not build level 2");
        return;
    }
    run.engine().GetSubsystem<Engine::AudioSystem>().SetBackend(std::make_unique<DeviceLikeAudio>());
    run.FireWholeBank();
    // Long enough for balls to fly, bounce and end, and for every cache to fill.
    for (int i = 0; i < 600; ++i) run.Frame();
    const double seconds = TimedLoop(state, "allocs_per_frame", [&] { run.Frame(); });
    if (run.cannon().BallsLeft() == 0) state.SkipWithError("the cannon ran out of balls during the run");
    if (memcpySeconds > 0) state.counters["in_canvas_memcpys"] = seconds / memcpySeconds;
}
BENCHMARK(BM_GameSceneFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(1000);

static void BM_ShowcaseFrameDrawn(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_ShowcaseFrameDrawn)->Unit(benchmark::kMillisecond);

static void BM_ShowcaseFrameUndrawn(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_ShowcaseFrameUndrawn)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
