// Injecting a level of 1,000 components, each with a Construct method of
// three parameters: a hub found in the hierarchy (on the resolver's object)
// and a settings asset and a wallet found in the root containers. The same
// scene is injected by the generic path (construct methods invoked through
// their descriptors) and by the baked path (direct calls), and wired by two
// hand-written peers: a service locator (a hash map from type to object, one
// lookup per parameter) and direct assignment (each collaborator looked up
// once). Each reports nanoseconds per component and allocations per pass; the
// targets are baked within 3x and generic within 10x of the locator.
#include <benchmark/benchmark.h>

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "DIFramework/Baking/BakedInjection.h"
#include "DIFramework/Baking/Baker.h"
#include "DIFramework/Containers/ListDependencyContainer.h"
#include "DIFramework/Di.h"
#include "DIFramework/RootDependencyContainer.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "support/AllocationCounter.h"

namespace DiBench {

class Hub : public Engine::ScriptedComponent {};
class Wallet : public Engine::ScriptedComponent {};
class Tuning : public Engine::ConfigurationAsset {};

class Consumer : public Engine::ScriptedComponent {
public:
    void Construct(Hub* hub, Tuning* tuning, Wallet* wallet) {
        hub_ = hub;
        tuning_ = tuning;
        wallet_ = wallet;
    }

private:
    Hub* hub_ = nullptr;
    Tuning* tuning_ = nullptr;
    Wallet* wallet_ = nullptr;
};

}  // namespace DiBench

ENGINE_REGISTER_TYPE(DiBench::Hub, "DiBench.Hub").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(DiBench::Wallet, "DiBench.Wallet").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(DiBench::Tuning, "DiBench.Tuning").Base<Engine::ConfigurationAsset>();
ENGINE_REGISTER_TYPE(DiBench::Consumer, "DiBench.Consumer")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &DiBench::Consumer::Construct);

namespace {

using Kestrow::DIFramework::Di;
using Kestrow::DIFramework::Baking::BakedInjection;
using Kestrow::DIFramework::Baking::Baker;

constexpr int kComponents = 1000;

// The level: a hub on its root, 100 branches of 10 consumers; and a root
// container whose list container holds the tuning asset and the wallet.
struct Scene {
    Engine::Runtime engine{[] {
        Engine::RuntimeOptions options;
        options.dataDirectory = "/tmp/elastica-bench";
        return options;
    }()};
    Engine::SceneObject* level = nullptr;
    std::vector<DiBench::Consumer*> consumers;

    Scene() {
        Engine::SceneObject& services = Engine::SceneObject::Create("Services");
        services.AddComponent<Kestrow::DIFramework::RootDependencyContainer>();
        auto& list = services.AddComponent<Kestrow::DIFramework::Containers::ListDependencyContainer>();
        list.Add(&engine.CreateAsset<DiBench::Tuning>("Tuning"));
        list.Add(&Engine::SceneObject::Create("Wallet").AddComponent<DiBench::Wallet>());

        level = &Engine::SceneObject::Create("Level");
        level->AddComponent<DiBench::Hub>();
        for (int branch = 0; branch < kComponents / 10; ++branch) {
            Engine::SceneObject& row = level->CreateChild("Row");
            for (int i = 0; i < 10; ++i) consumers.push_back(&row.CreateChild("Consumer").AddComponent<DiBench::Consumer>());
        }
        Di::Inject(level);  // warms the memo tables, pools and the root's cache
    }
};

void Report(benchmark::State& state, std::uint64_t allocationsBefore) {
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ns_per_component"] = benchmark::Counter(
        iterations * kComponents, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_pass"] =
        static_cast<double>(AllocationCounter::Count() - allocationsBefore) / iterations;
}

void BM_InjectGeneric(benchmark::State& state) {
    BakedInjection::Clear();
    Scene scene;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) Di::Inject(scene.level);
    Report(state, before);
}
BENCHMARK(BM_InjectGeneric)->Unit(benchmark::kMicrosecond);

void BM_InjectBaked(benchmark::State& state) {
    BakedInjection::Clear();
    Baker::BakeInjection<DiBench::Consumer>();
    Scene scene;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) Di::Inject(scene.level);
    Report(state, before);
    BakedInjection::Clear();
}
BENCHMARK(BM_InjectBaked)->Unit(benchmark::kMicrosecond);

// A hand-written service locator: the collaborators registered by type in a
// hash map, and each component's parameters looked up one by one.
void BM_ServiceLocator(benchmark::State& state) {
    BakedInjection::Clear();
    Scene scene;
    std::unordered_map<std::type_index, Engine::Object*> locator;
    DiBench::Tuning* tuning = nullptr;
    DiBench::Wallet* wallet = nullptr;
    Di::TryResolveGlobally(tuning);
    Di::TryResolveGlobally(wallet);
    locator.emplace(typeid(DiBench::Hub), scene.level->GetComponent<DiBench::Hub>());
    locator.emplace(typeid(DiBench::Tuning), tuning);
    locator.emplace(typeid(DiBench::Wallet), wallet);
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        for (DiBench::Consumer* consumer : scene.consumers) {
            consumer->Construct(static_cast<DiBench::Hub*>(locator.find(typeid(DiBench::Hub))->second),
                                static_cast<DiBench::Tuning*>(locator.find(typeid(DiBench::Tuning))->second),
                                static_cast<DiBench::Wallet*>(locator.find(typeid(DiBench::Wallet))->second));
        }
        benchmark::ClobberMemory();
    }
    Report(state, before);
}
BENCHMARK(BM_ServiceLocator)->Unit(benchmark::kMicrosecond);

// What a programmer would write without any lookup structure: look each
// collaborator up once, then call every Construct directly.
void BM_DirectAssignment(benchmark::State& state) {
    BakedInjection::Clear();
    Scene scene;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        DiBench::Hub* hub = scene.level->GetComponent<DiBench::Hub>();
        DiBench::Tuning* tuning = nullptr;
        DiBench::Wallet* wallet = nullptr;
        Di::TryResolveGlobally(tuning);
        Di::TryResolveGlobally(wallet);
        for (DiBench::Consumer* consumer : scene.consumers) consumer->Construct(hub, tuning, wallet);
        benchmark::ClobberMemory();
    }
    Report(state, before);
}
BENCHMARK(BM_DirectAssignment)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
