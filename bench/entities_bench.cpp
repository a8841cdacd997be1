// The per-frame cost of the entity, pooling and effect libraries: a frame of
// entities driven by their system updaters beside the same work written by
// hand (the target: within 2x of it), and a frame in which a pool hands out
// and takes back objects. All should allocate nothing once warmed up.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Entities/CachedEntity.h"
#include "Entities/Systems/Execute/ExecuteSystemComponentBase.h"
#include "Entities/Systems/Init/InitSystemComponentBase.h"
#include "Entities/Systems/SystemUpdater.h"
#include "Spawning/BasicDespawnableObject.h"
#include "Spawning/Pooling/Pool.h"
#include "support/AllocationCounter.h"

namespace EntitiesBench {

using Kestrow::Entities::IEntity;
namespace Execute = Kestrow::Entities::Systems::Execute;

class Velocity : public Engine::ScriptedComponent {
public:
    Engine::Vector3 value{1, 0, 0};
};

class Launch : public Kestrow::Entities::Systems::Init::InitSystemComponentBase {
protected:
    void OnInit(IEntity& entity) override { entity.Get<Velocity>()->value = {0, 1, 0}; }
};

class Move : public Execute::FrameSystemComponentBase {
protected:
    void OnExecute(IEntity& entity, float deltaTime) override {
        entity.Get<Engine::Transform>()->Translate(entity.Get<Velocity>()->value * deltaTime);
    }
};

class Fall : public Execute::PhysicsStepSystemComponentBase {
protected:
    void OnExecute(IEntity& entity, float deltaTime) override {
        entity.Get<Velocity>()->value.y -= 9.81f * deltaTime;
    }
};

class Face : public Execute::LateFrameSystemComponentBase {
protected:
    void OnExecute(IEntity& entity, float) override {
        Engine::Transform& transform = *entity.Get<Engine::Transform>();
        transform.SetRotation(Engine::Quaternion::LookRotation(entity.Get<Velocity>()->value));
    }
};

// The same four steps written by hand in one component that keeps its
// collaborators in fields.
class HandMover : public Engine::ScriptedComponent {
public:
    void Awake() override { velocity_ = GetComponent<Velocity>(); }
    void Start() override { velocity_->value = {0, 1, 0}; }
    void Update() override { transform().Translate(velocity_->value * Engine::Time::deltaTime()); }
    void FixedUpdate() override { velocity_->value.y -= 9.81f * Engine::Time::fixedDeltaTime(); }
    void LateUpdate() override { transform().SetRotation(Engine::Quaternion::LookRotation(velocity_->value)); }

private:
    Velocity* velocity_ = nullptr;
};

}  // namespace EntitiesBench

using namespace EntitiesBench;

ENGINE_REGISTER_TYPE(Velocity, "EntitiesBench.Velocity").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Launch, "EntitiesBench.Launch").Base<Kestrow::Entities::Systems::Init::InitSystemComponentBase>();
ENGINE_REGISTER_TYPE(Move, "EntitiesBench.Move").Base<Execute::FrameSystemComponentBase>();
ENGINE_REGISTER_TYPE(Fall, "EntitiesBench.Fall").Base<Execute::PhysicsStepSystemComponentBase>();
ENGINE_REGISTER_TYPE(Face, "EntitiesBench.Face").Base<Execute::LateFrameSystemComponentBase>();
ENGINE_REGISTER_TYPE(HandMover, "EntitiesBench.HandMover").Base<Engine::ScriptedComponent>();

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Engine::RuntimeOptions BenchOptions() {
    Engine::RuntimeOptions options;
    options.dataDirectory = "/tmp/elastica-bench";
    return options;
}

template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
    for (int i = 0; i < 10; ++i) frame();  // past the first frames' Starts and the pools' growth
    AllocationCounter::CountPerIteration(state, "allocs_per_frame", [&] {
        frame();
    });
}

}  // namespace

// 500 entities, each with an updater and one system of every kind, the
// execute systems looking their components up through the entity.
static void BM_EntitySystemFrame(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    constexpr int kEntities = 500;
    for (int i = 0; i < kEntities; ++i) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Entity");
        object.SetActive(false);
        object.AddComponent<Kestrow::Entities::CachedEntity>();
        object.AddComponent<Kestrow::Entities::Systems::SystemUpdater>();
        object.AddComponent<Velocity>();
        object.AddComponent<Launch>();
        object.AddComponent<Move>();
        object.CreateChild("Body").AddComponent<Fall>();
        object.AddComponent<Face>();
        object.SetActive(true);
    }
    MeasureFrames(state, [&] { engine.Tick(kFrame); });
    state.counters["entities"] = kEntities;
}
BENCHMARK(BM_EntitySystemFrame)->Unit(benchmark::kMicrosecond);

// The peer: the same 500 objects (each with its child) and the same work,
// done by one hand-written component per object.
static void BM_HandWrittenFrame(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    constexpr int kEntities = 500;
    for (int i = 0; i < kEntities; ++i) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Entity");
        object.SetActive(false);
        object.AddComponent<Velocity>();
        object.AddComponent<HandMover>();
        object.CreateChild("Body");
        object.SetActive(true);
    }
    MeasureFrames(state, [&] { engine.Tick(kFrame); });
    state.counters["entities"] = kEntities;
}
BENCHMARK(BM_HandWrittenFrame)->Unit(benchmark::kMicrosecond);

// A pool of despawnable entities; each frame despawns the 8 spawned longest
// ago and spawns 8, then runs the frame.
static void BM_PoolSpawnDespawnFrame(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    auto& templ = engine.CreateAsset<Engine::ObjectTemplate>("Spark");
    Engine::SceneObject& root = templ.CreateRoot("Spark");
    root.AddComponent<Kestrow::Entities::CachedEntity>();
    root.AddComponent<Kestrow::Spawning::BasicDespawnableObject>();

    Engine::SceneObject& poolObject = Engine::SceneObject::Create("Pool");
    poolObject.SetActive(false);
    auto& pool = poolObject.AddComponent<Kestrow::Spawning::Pooling::Pool>();
    Engine::TypeOf<Kestrow::Spawning::Pooling::Pool>().FindField("_objectTemplate")->Set(
        pool, Engine::TemplateRef<Kestrow::Entities::EntityBase>(templ));
    poolObject.SetActive(true);

    constexpr int kPerFrame = 8;
    constexpr std::size_t kLive = 4 * kPerFrame;  // objects in use after each frame
    std::array<Kestrow::Spawning::IDespawnable*, kLive> spawned{};  // a ring, oldest at `next`
    std::size_t next = 0;
    int frame = 0;
    MeasureFrames(state, [&] {
        for (int i = 0; i < kPerFrame; ++i) {
            if (spawned[next] != nullptr) spawned[next]->Despawn();
            IEntity& entity = pool.GetObject({static_cast<float>(frame), 0, 0}, Engine::Quaternion::identity);
            spawned[next] = entity.Get<Kestrow::Spawning::IDespawnable>().get();
            next = (next + 1) % kLive;
        }
        engine.Tick(kFrame);
        ++frame;
    });
    state.counters["pool_capacity"] = pool.Capacity();
    state.counters["spawns_per_frame"] = kPerFrame;
}
BENCHMARK(BM_PoolSpawnDespawnFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
