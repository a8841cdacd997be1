// The cost of a steady frame of the engine itself: 10,000 components of
// which a tenth override Update.
#include <benchmark/benchmark.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "support/AllocationCounter.h"

namespace EngineBench {

// Ticks a scene of 1,000 objects, each with nine Idle components and one Busy, and reports time
// and allocations per frame. Busy's Update only increments a counter, so the time is mostly the
// engine's own work.
class Idle : public Engine::ScriptedComponent {};

class Busy : public Engine::ScriptedComponent {
public:
    int frames = 0;
    void Update() override { ++frames; }
};

}  // namespace EngineBench

ENGINE_REGISTER_TYPE(EngineBench::Idle, "EngineBench.Idle").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(EngineBench::Busy, "EngineBench.Busy").Base<Engine::ScriptedComponent>();

static void BM_SteadyFrame(benchmark::State& state) {
    Engine::RuntimeOptions options;
    options.dataDirectory = "/tmp/elastica-bench";
    Engine::Runtime engine(std::move(options));
    for (int i = 0; i < 1000; ++i) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Object");
        // Nine Idle and one Busy on 1,000 objects make the 10,000 that the components counter
        // states as a literal, so change them together.
        for (int j = 0; j < 9; ++j) object.AddComponent<EngineBench::Idle>();
        object.AddComponent<EngineBench::Busy>();
    }
    constexpr float frame = 1.0f / 60.0f;
    for (int i = 0; i < 10; ++i) engine.Tick(frame);  // past the first frames' Starts

    // The helper receives the state and the frame body, taking the place of a hand-written timing
    // loop.
    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        engine.Tick(frame);
    });
    state.counters["components"] = 10000;
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
