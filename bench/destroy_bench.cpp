// The cost of destroying many objects in one frame: N ball-like objects (a
// rigid body, a sphere collider and a component with an Update) among as
// many that stay, destroyed in one frame. The time per object should not grow
// with N (the reported complexity is linear in N).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace DestroyBench {

class Mover : public Engine::ScriptedComponent {
public:
    int frames = 0;
    void Update() override { ++frames; }
};

}  // namespace DestroyBench

ENGINE_REGISTER_TYPE(DestroyBench::Mover, "DestroyBench.Mover").Base<Engine::ScriptedComponent>();

namespace {

Engine::SceneObject& MakeBall(int i, bool physics) {
    Engine::SceneObject& ball = Engine::SceneObject::Create("Ball");
    ball.transform().SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
    if (physics) {
        auto& body = ball.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        ball.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
    }
    ball.AddComponent<DestroyBench::Mover>();
    return ball;
}

// Every iteration builds 2N objects (untimed), then times the frame that
// destroys every other one.
void DestroyInOneFrame(benchmark::State& state, bool physics) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine::RuntimeOptions options;
            options.dataDirectory = "/tmp/elastica-bench";
            auto engine = std::make_unique<Engine::Runtime>(std::move(options));
            std::vector<Engine::SceneObject*> doomed;
            doomed.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < 2 * count; ++i) {
                Engine::SceneObject& ball = MakeBall(i, physics);
                if (i % 2 == 0) doomed.push_back(&ball);
            }
            engine->Tick(0);
            state.ResumeTiming();
            for (Engine::SceneObject* ball : doomed) Engine::Destroy(*ball);
            engine->Tick(0);
            state.PauseTiming();
            engine.reset();
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    // Seconds of the timed frames per destroyed object.
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}

}  // namespace

static void BM_DestroyPlainObjects(benchmark::State& state) { DestroyInOneFrame(state, false); }
BENCHMARK(BM_DestroyPlainObjects)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

static void BM_DestroyPhysicsObjects(benchmark::State& state) { DestroyInOneFrame(state, true); }
BENCHMARK(BM_DestroyPhysicsObjects)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
