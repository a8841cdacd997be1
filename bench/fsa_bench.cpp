// The cost of the automata, each beside a hand-written peer in the same run:
// the library automaton against a switch statement (target: within 5x), the
// scene-configured automaton, whose listeners switch objects on and off,
// against the same switching done by hand (target: within 1.5x), and frames
// that run the per-state behaviours.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FSA/Components/Easy/EasyFsa.h"
#include "FSA/Components/Easy/EasyFsaBehaviourUpdater.h"
#include "FSA/Components/Easy/EasyFsaTerminalStopper.h"
#include "FSA/Components/Easy/EasyState.h"
#include "FSA/Components/Easy/EasyStateBehaviour.h"
#include "FSA/Components/Easy/EasyStateOnlyObject.h"
#include "FSA/ConfigurableState.h"
#include "FSA/Fsa.h"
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

// The scene objects of the flow switched by hand: on Start the panel goes on
// and the menu off, on Back the other way round.
static void BM_SwitchingByHand(benchmark::State& state) {
    FsaBench::Flow flow;
    // The switched objects are the children without a state of their own.
    Engine::SceneObject* found[2] = {nullptr, nullptr};
    for (const Engine::Transform* child : flow.fsa->transform().children()) {
        Engine::SceneObject& object = child->sceneObject();
        if (object.GetComponent<Kestrow::FSA::Components::Easy::EasyState>() != nullptr) continue;
        if (object.name() == "Panel") found[0] = &object;
        if (object.name() == "Menu") found[1] = &object;
    }
    Engine::SceneObject& panel = *found[0];
    Engine::SceneObject& menu = *found[1];
    enum class Screen { Menu, Playing };
    Screen current = Screen::Menu;
    const auto trigger = [&](const Kestrow::FSA::Components::Easy::EasyTrigger* received) {
        switch (current) {
            case Screen::Menu:
                if (received != &flow.start) return;
                current = Screen::Playing;
                panel.SetActive(true);
                menu.SetActive(false);
                return;
            case Screen::Playing:
                if (received != &flow.back) return;
                current = Screen::Menu;
                panel.SetActive(false);
                menu.SetActive(true);
                return;
        }
    };
    // The automaton's object stays active, as in BM_MovingTriggers: the panel
    // and the menu sit under it, so each switch really activates and
    // deactivates them (under an inactive parent it would only flip a flag).
    // Nothing triggers the automaton here, so it stays out of it.
    std::uint64_t triggers = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        trigger(&flow.start);
        trigger(&flow.back);
        triggers += 2;
        benchmark::DoNotOptimize(current);
    }
    state.counters["allocs_per_trigger"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(triggers);
}
BENCHMARK(BM_SwitchingByHand);

// The library automaton built in code: two states, one trigger each way.
static void BM_LibraryFsa(benchmark::State& state) {
    enum Trigger { Start, Back };
    Kestrow::FSA::ConfigurableState<int> menu;
    Kestrow::FSA::ConfigurableState<int> playing;
    menu.Add(Start, &playing);
    playing.Add(Back, &menu);
    Kestrow::FSA::Fsa<int> fsa(&menu);
    fsa.Run();
    std::uint64_t triggers = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        fsa.Trigger(Start);
        fsa.Trigger(Back);
        triggers += 2;
    }
    state.counters["allocs_per_trigger"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(triggers);
}
BENCHMARK(BM_LibraryFsa);

// The same two states as a switch statement in a class of its own, called as
// code would call it (not inlined into the loop, which would fold it away).
class HandWrittenScreens {
public:
    enum Trigger { Start, Back };

    [[gnu::noinline]] void Trigger(int received) {
        switch (current_) {
            case Screen::Menu:
                if (received == Start) current_ = Screen::Playing;
                return;
            case Screen::Playing:
                if (received == Back) current_ = Screen::Menu;
                return;
        }
    }

private:
    enum class Screen { Menu, Playing };
    Screen current_ = Screen::Menu;
};

static void BM_HandWrittenSwitch(benchmark::State& state) {
    HandWrittenScreens screens;
    for (auto _ : state) {
        screens.Trigger(HandWrittenScreens::Start);
        screens.Trigger(HandWrittenScreens::Back);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HandWrittenSwitch);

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
