// The cost of a physics step with trigger traffic: 300 kinematic balls
// sweeping back and forth through a 10 x 10 grid of trigger volumes, entering
// and leaving them all the time; and a step of a simulated scene: balls
// falling onto a floor and bands of hinged bones held taut between pins.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "support/AllocationCounter.h"

namespace PhysicsBench {

std::uint64_t contacts = 0;

// Counts the trigger callbacks its object hears.
class ContactCounter : public Engine::ScriptedComponent {
public:
    void OnTriggerEnter(Engine::Collider&) override { ++contacts; }
    void OnTriggerStay(Engine::Collider&) override { ++contacts; }
    void OnTriggerExit(Engine::Collider&) override { ++contacts; }
};

// Sweeps kinematic balls along x, each on its own row and phase.
class Sweeper : public Engine::ScriptedComponent {
public:
    struct Lane {
        Engine::Rigidbody* body;
        Engine::Vector3 centre;
        float phase;
    };
    std::vector<Lane> lanes;

    void FixedUpdate() override {
        const float time = Engine::Time::fixedTime();
        for (const Lane& lane : lanes) {
            lane.body->MovePosition(lane.centre + Engine::Vector3{12 * std::sin(0.7f * time + lane.phase), 0, 0});
        }
    }
};

}  // namespace PhysicsBench

ENGINE_REGISTER_TYPE(PhysicsBench::ContactCounter, "PhysicsBench.ContactCounter").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(PhysicsBench::Sweeper, "PhysicsBench.Sweeper").Base<Engine::ScriptedComponent>();

namespace {

using Engine::SceneObject;
using PhysicsBench::contacts;
using Engine::Vector3;

Engine::RuntimeOptions BenchOptions() {
    Engine::RuntimeOptions options;
    options.dataDirectory = "/tmp/elastica-bench";
    return options;
}

// Runs `state` one physics step per frame and reports time and allocations
// per step, after `warmUp` steps that reach the steady state.
void RunSteps(benchmark::State& state, Engine::Runtime& engine, int warmUp) {
    const float step = engine.clock().fixedDeltaTime;
    for (int i = 0; i < warmUp; ++i) engine.Tick(step);
    contacts = 0;
    AllocationCounter::CountPerIteration(state, "allocs_per_step", [&] {
        engine.Tick(step);
    });
    state.counters["contacts_per_step"] = static_cast<double>(contacts) / static_cast<double>(state.iterations());
}

}  // namespace

static void BM_TriggerStep(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            SceneObject& volume = SceneObject::Create("Volume");
            volume.transform().SetPosition({2.5f * static_cast<float>(column) - 11.25f, 2.5f * static_cast<float>(row), 0});
            auto& box = volume.AddComponent<Engine::BoxCollider>();
            box.SetSize({1.5f, 1.5f, 1.5f});
            box.SetIsTrigger(true);
            volume.AddComponent<PhysicsBench::ContactCounter>();
        }
    }
    auto& sweeper = SceneObject::Create("Sweeper").AddComponent<PhysicsBench::Sweeper>();
    for (int i = 0; i < 300; ++i) {
        SceneObject& ball = SceneObject::Create("Ball");
        const Vector3 centre{0, 2.5f * static_cast<float>(i % 10), 0.1f * static_cast<float>(i % 3)};
        ball.transform().SetPosition(centre);
        auto& body = ball.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        ball.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
        ball.AddComponent<PhysicsBench::ContactCounter>();
        sweeper.lanes.push_back({&body, centre, 0.37f * static_cast<float>(i)});
    }
    // A full sweep takes 9 s: the warm-up sees every contact the run will.
    RunSteps(state, engine, 500);
}
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

static void BM_SimulatedStep(benchmark::State& state) {
    Engine::Runtime engine(BenchOptions());
    SceneObject& floor = SceneObject::Create("Floor");
    floor.transform().SetPosition({0, -1, 0});
    floor.AddComponent<Engine::BoxCollider>().SetSize({100, 1, 100});
    for (int i = 0; i < 100; ++i) {
        SceneObject& ball = SceneObject::Create("Ball");
        ball.transform().SetPosition({static_cast<float>(i % 10), 1 + 0.6f * static_cast<float>(i / 10), 0});
        ball.AddComponent<Engine::Rigidbody>();
        ball.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
    }
    constexpr float kScale = 1.0f / 30;
    for (int band = 0; band < 10; ++band) {
        std::vector<Engine::Rigidbody*> bones;
        for (int i = 0; i < 12; ++i) {
            SceneObject& bone = SceneObject::Create("Bone");
            bone.transform().SetPosition({1.5f * static_cast<float>(i), 10, 2.0f * static_cast<float>(band)});
            bone.transform().SetLocalScale({kScale, kScale, kScale});
            auto& body = bone.AddComponent<Engine::Rigidbody>();
            body.SetIsKinematic(i == 0 || i == 11);
            if (!bones.empty()) {
                auto& joint = bone.AddComponent<Engine::HingeJoint>();
                joint.SetAxis(Vector3::forward);
                joint.SetConnectedBody(bones.back());
                joint.SetAutoConfigureConnectedAnchor(false);
                joint.SetConnectedAnchor({0.002f, 0, 0});
            }
            bones.push_back(&body);
        }
    }
    RunSteps(state, engine, 200);
}
BENCHMARK(BM_SimulatedStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
