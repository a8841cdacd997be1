// The dependency-injection framework's hot paths once warmed up: the walk
// that lists the components of a resolution pass, lookups through a root
// container, and the pools behind both. Each reports allocations per
// iteration, which should stay at zero.
#include <benchmark/benchmark.h>

#include "DIFramework/Containers/ListDependencyContainer.h"
#include "DIFramework/Pooling/ListPool.h"
#include "DIFramework/Resolution/Injection.h"
#include "DIFramework/RootDependencyContainer.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "support/AllocationCounter.h"

namespace DifwBench {

// Measures three warm paths in the same way: run the path once untimed, read the running
// allocation total, time the loop, then divide the growth of the total by the iterations. Needy
// and Idle give the hierarchy walk something to tell apart, since only Needy registers a Construct
// method. Level is there to be found through ILevel, the interface the root lookup asks for.
class ILevel {
public:
    virtual ~ILevel() = default;
    virtual int Number() const = 0;
};

class Level : public Engine::ScriptedComponent, public ILevel {
public:
    int Number() const override { return 1; }
};

class Needy : public Engine::ScriptedComponent {
public:
    void Construct(ILevel* level) { level_ = level; }

private:
    ILevel* level_ = nullptr;
};

class Idle : public Engine::ScriptedComponent {};

}  // namespace DifwBench

ENGINE_REGISTER_TYPE(DifwBench::ILevel, "DifwBench.ILevel");
// The Interface link records in the descriptors that a Level is an ILevel. BM_RootLookup asks by
// ILevel's descriptor, so the C++ inheritance alone is not enough.
ENGINE_REGISTER_TYPE(DifwBench::Level, "DifwBench.Level").Base<Engine::ScriptedComponent>().Interface<DifwBench::ILevel>();
ENGINE_REGISTER_TYPE(DifwBench::Needy, "DifwBench.Needy")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &DifwBench::Needy::Construct);
ENGINE_REGISTER_TYPE(DifwBench::Idle, "DifwBench.Idle").Base<Engine::ScriptedComponent>();

namespace {

Engine::RuntimeOptions BenchOptions() {
    Engine::RuntimeOptions options;
    options.dataDirectory = "/tmp/elastica-bench";
    return options;
}

// `before` must be read just ahead of the timed loop, because the counter is a running total and
// any setup after it would be charged to the iterations. The division is done in doubles so that a
// rare allocation still shows: 1 in 1,000 iterations reports 0.001, not 0.
void ReportAllocations(benchmark::State& state, std::uint64_t before, std::uint64_t iterations) {
    // Read before the counters map is touched, since inserting an entry there may itself allocate.
    const std::uint64_t allocations = AllocationCounter::Count() - before;
    state.counters["allocs_per_iteration"] = static_cast<double>(allocations) / static_cast<double>(iterations);
}

}  // namespace

using Kestrow::DIFramework::Resolution::AffectedComponent;
using Kestrow::DIFramework::Resolution::Injection;

// A pass root with 100 children of 10 objects each, every object with one
// component to inject and one without.
static void BM_AffectedComponentsFastWalk(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    Engine::SceneObject& root = Engine::SceneObject::Create("Root");
    // 100 branches of 10 leaves give 1,000 Needy and 1,000 Idle components, on 1,101 objects
    // counting the root and the branches.
    for (int i = 0; i < 100; ++i) {
        Engine::SceneObject& branch = root.CreateChild("Branch");
        for (int j = 0; j < 10; ++j) {
            Engine::SceneObject& leaf = branch.CreateChild("Leaf");
            leaf.AddComponent<DifwBench::Needy>();
            leaf.AddComponent<DifwBench::Idle>();
        }
    }
    std::vector<AffectedComponent> affected;
    // Grows the result vector, and whatever the walk keeps between calls, before counting starts.
    Injection::TryGetAffectedComponentsFast(affected, &root, {});

    std::uint64_t iterations = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so each pass reuses the buffer from the warm-up
        // call.
        affected.clear();
        benchmark::DoNotOptimize(Injection::TryGetAffectedComponentsFast(affected, &root, {}));
        ++iterations;
    }
    ReportAllocations(state, before, iterations);
    // Size after the last pass, as a check on the walk: 1,000 means that only the Needy components
    // were listed, 2,000 that the Idle ones were too.
    state.counters["affected"] = static_cast<double>(affected.size());
}
BENCHMARK(BM_AffectedComponentsFastWalk)->Unit(benchmark::kMicrosecond);

// An interface lookup through a root whose list container holds two components.
static void BM_RootLookup(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    Engine::SceneObject& rootObject = Engine::SceneObject::Create("Root");
    auto& root = rootObject.AddComponent<Kestrow::DIFramework::RootDependencyContainer>();
    auto& list = rootObject.AddComponent<Kestrow::DIFramework::Containers::ListDependencyContainer>();
    // Idle does not implement ILevel and is added ahead of Level, so the list also holds an entry
    // that must not match.
    list.Add(&Engine::SceneObject::Create("Idle").AddComponent<DifwBench::Idle>());
    list.Add(&Engine::SceneObject::Create("Level").AddComponent<DifwBench::Level>());
    Engine::Object* found = nullptr;
    root.TryResolve(Engine::TypeOf<DifwBench::ILevel>(), found);

    std::uint64_t iterations = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        // The same type is asked for each time, so this is the cost of a repeated lookup, not of a
        // first one.
        benchmark::DoNotOptimize(root.TryResolve(Engine::TypeOf<DifwBench::ILevel>(), found));
        ++iterations;
    }
    ReportAllocations(state, before, iterations);
}
BENCHMARK(BM_RootLookup);

// Renting and returning a temporary list and an argument array.
static void BM_PoolsRentAndReturn(benchmark::State& state) {
    using Kestrow::DIFramework::Pooling::ListPool;
    ListPool<int>::Return(ListPool<int>::Rent());
    // Uses the same length, 3, as the loop, so the array returned here fits the later requests.
    Injection::ReturnArgumentsArray(Injection::RentArgumentsArray(3));

    std::uint64_t iterations = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        std::vector<int>* list = ListPool<int>::Rent();
        // Storing an element needs a buffer, so a pool whose lists lost their capacity on return
        // would show up as an allocation per iteration.
        list->push_back(1);
        Injection::ArgumentsArray* arguments = Injection::RentArgumentsArray(3);
        benchmark::DoNotOptimize(arguments->data());
        // Both loans end within the iteration, so one list and one array are enough for the whole
        // loop.
        Injection::ReturnArgumentsArray(arguments);
        ListPool<int>::Return(list);
        ++iterations;
    }
    ReportAllocations(state, before, iterations);
}
BENCHMARK(BM_PoolsRentAndReturn);

BENCHMARK_MAIN();
