// The cost of the scene-configured automaton: triggers that move it (with
// the updater telling its listeners, which switch objects on and off) and
// frames that run its per-state behaviours.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FSA/Components/Easy/EasyFsa.h"
#include "FSA/Components/Easy/EasyFsaBehaviourUpdater.h"
#include "FSA/Components/Easy/EasyFsaTerminalStopper.h"
#include "FSA/Components/Easy/EasyState.h"
#include "FSA/Components/Easy/EasyStateBehaviour.h"
#include "FSA/Components/Easy/EasyStateOnlyObject.h"
#include "support/AllocationCounter.h"

namespace FsaBench {

using namespace Kestrow::FSA::Components::Easy;

class Spinner : public EasyStateBehaviour {
public:
    float turned = 0;

protected:
    void OnUpdate(float deltaTime, Kestrow::FSA::IFsa<const EasyTrigger*>&) override { turned += deltaTime; }
};

template <class V>
void Set(Engine::Object& object, std::string_view field, const V& value) {
    object.GetType().FindField(field)->Set<V>(object, value);
}

// Menu <-> Playing on one trigger each way, two state-only objects, a
// terminal stopper and ten behaviours that run in Playing.
struct Flow {
    Engine::Runtime engine{[] {
        Engine::RuntimeOptions options;
        options.dataDirectory = "/tmp/elastica-bench";
        return options;
    }()};
    EasyTrigger& start = engine.CreateAsset<EasyTrigger>("Start");
    EasyTrigger& back = engine.CreateAsset<EasyTrigger>("Back");
    EasyFsa* fsa = nullptr;

    Flow() {
        auto& scene = engine.CreateAsset<Engine::ObjectTemplate>("Flow");
        Engine::SceneObject& root = scene.CreateRoot("FSA");
        EasyFsa& authored = root.AddComponent<EasyFsa>();
        root.AddComponent<EasyFsaBehaviourUpdater>();
        root.AddComponent<EasyFsaTerminalStopper>();
        EasyState& menu = root.CreateChild("Menu").AddComponent<EasyState>();
        EasyState& playing = root.CreateChild("Playing").AddComponent<EasyState>();
        Set(menu, "_transitions", std::vector<EasyState::Transition>{{&start, &playing}});
        Set(playing, "_transitions", std::vector<EasyState::Transition>{{&back, &menu}});
        Set(authored, "_initialState", Engine::Ref<EasyStateBase>(&menu));
        // A panel shown only while playing and a menu hidden while playing.
        for (EasyStateOnlyObject::Mode mode : {EasyStateOnlyObject::Mode::Active, EasyStateOnlyObject::Mode::Inactive}) {
            Engine::SceneObject& target = root.CreateChild(mode == EasyStateOnlyObject::Mode::Active ? "Panel" : "Menu");
            auto& only = root.CreateChild("Only").AddComponent<EasyStateOnlyObject>();
            Set(only, "_mode", mode);
            Set(only, "_targetObject", Engine::Ref<Engine::SceneObject>(&target));
            Set(only, "_states", std::vector<Engine::Ref<EasyStateBase>>{&playing});
        }
        for (int i = 0; i < 10; ++i) root.CreateChild("Spinner").AddComponent<Spinner>().AddAcceptedState(&playing);
        fsa = Engine::InstantiateAll(scene).front()->GetComponent<EasyFsa>();
        for (int i = 0; i < 10; ++i) engine.Tick(1.0f / 60.0f);
    }
};

}  // namespace FsaBench

ENGINE_REGISTER_TYPE(FsaBench::Spinner, "FsaBench.Spinner").Base<Kestrow::FSA::Components::Easy::EasyStateBehaviour>();

static void BM_MovingTriggers(benchmark::State& state) {
    FsaBench::Flow flow;
    flow.fsa->Trigger(&flow.start);
    flow.fsa->Trigger(&flow.back);
    std::uint64_t triggers = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        flow.fsa->Trigger(&flow.start);
        flow.fsa->Trigger(&flow.back);
        triggers += 2;
    }
    state.counters["allocs_per_trigger"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(triggers);
}
BENCHMARK(BM_MovingTriggers);

static void BM_FrameWithBehaviours(benchmark::State& state) {
    FsaBench::Flow flow;
    flow.fsa->Trigger(&flow.start);
    flow.engine.Tick(1.0f / 60.0f);
    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        flow.engine.Tick(1.0f / 60.0f);
    });
}
BENCHMARK(BM_FrameWithBehaviours)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
