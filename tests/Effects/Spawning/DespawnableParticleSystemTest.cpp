// A pooled one-shot burst: the template's root carries [CachedEntity,
// ParticleSystem (plays on activation, calls back when stopped),
// DespawnableParticleSystem, Effect].
#include <gtest/gtest.h>

#include "Effects/Effect.h"
#include "Effects/Spawning/DespawnableParticleSystem.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Entities/CachedEntity.h"
#include "Spawning/Pooling/Pool.h"
#include "Spawning/Support/AuthoredFields.h"
#include "Support/EngineTest.h"

namespace {

using Engine::ParticleSystem;
using Kestrow::Effects::Spawning::DespawnableParticleSystem;
using Kestrow::Entities::IEntity;
using Kestrow::Spawning::Pooling::Pool;
using SpawningTests::SetAuthored;

// Builds the burst template in code and a pool over it, so that the tests can compare the end of
// emission with the end of the particles.
class DespawnableParticleSystemTest : public EngineTest {
protected:
    static constexpr int kBurst = 5;

    DespawnableParticleSystemTest() : burstTemplate(engine().CreateAsset<Engine::ObjectTemplate>("Burst")) {
        Engine::SceneObject& root = burstTemplate.CreateRoot("Burst");
        root.AddComponent<Kestrow::Entities::CachedEntity>();
        auto& system = root.AddComponent<ParticleSystem>();
        system.SetLooping(false);
        // The cycle ends at 0.2 s but the burst's particles live 0.3 s. Between the two, the
        // system no longer emits and still has particles, which is the window the tests stop in at
        // 0.25 s.
        system.SetDuration(0.2f);
        system.SetRateOverTime(0);
        system.SetBurstCount(kBurst);
        system.SetStartLifetime(0.3f);
        // The callback is how the component learns that the system has stopped; without it nothing
        // here would send the burst back to the pool.
        system.SetStopAction(Engine::ParticleSystemStopAction::Callback);
        root.AddComponent<DespawnableParticleSystem>();
        root.AddComponent<Kestrow::Effects::Effect>();

        Engine::SceneObject& object = Engine::SceneObject::Create("Bursts");
        // The object stays inactive while the pool's fields are set, so the pool wakes with its
        // template and capacity already in place.
        object.SetActive(false);
        pool = &object.AddComponent<Pool>();
        SetAuthored(*pool, "_objectTemplate", Engine::TemplateRef<Kestrow::Entities::EntityBase>(burstTemplate));
        // Room for one burst means that a second spawn, while the first is out, must grow the pool
        // to 2.
        SetAuthored(*pool, "_initialCapacity", 1);
        object.SetActive(true);
    }

    IEntity& Spawn() { return pool->GetObject({}, Engine::Quaternion::identity); }

    Engine::ObjectTemplate& burstTemplate;
    Pool* pool = nullptr;
};

TEST_F(DespawnableParticleSystemTest, ReturnsToItsPoolOnlyWhenItsParticlesHaveStopped) {
    IEntity& first = Spawn();
    auto particles = first.Get<ParticleSystem>();
    auto firstEffect = first.Get<DespawnableParticleSystem>();
    EXPECT_EQ(particles->particleCount(), kBurst) << "the burst of a fresh cycle";

    RunFor(0.25f);
    EXPECT_TRUE(firstEffect->IsSpawned()) << "particles still alive";
    // The first burst is still out at 0.25 s, so the pool has to make another instance.
    IEntity& second = Spawn();
    auto secondEffect = second.Get<DespawnableParticleSystem>();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(pool->Capacity(), 2);

    // By now 0.75 s have passed for the first burst and 0.5 s for the second, both beyond the 0.3
    // s their particles live. They stopped at about 0.3 s and 0.55 s, which sets the order of
    // reuse.
    RunFor(0.5f);
    EXPECT_FALSE(firstEffect->IsSpawned());
    EXPECT_FALSE(secondEffect->IsSpawned());
    EXPECT_EQ(&Spawn(), &first) << "the first to stop is the first reused";
    EXPECT_EQ(particles->particleCount(), kBurst);
    EXPECT_EQ(pool->Capacity(), 2);
}

TEST_F(DespawnableParticleSystemTest, SpawningAgainRestartsFromAnEmptySystem) {
    IEntity& burst = Spawn();
    auto particles = burst.Get<ParticleSystem>();
    RunFor(0.25f);  // past the cycle: emitting stopped, particles alive
    ASSERT_FALSE(particles->isEmitting());
    ASSERT_GT(particles->particleCount(), 0);

    // Calls the component directly and not the pool, so the same instance is spawned again while
    // its old particles are alive. A count of exactly 5 shows that they were not added to the new
    // burst.
    burst.Get<DespawnableParticleSystem>()->Spawn({1, 0, 0}, Engine::Quaternion::identity);
    EXPECT_TRUE(particles->isEmitting());
    EXPECT_EQ(particles->particleCount(), kBurst) << "the old particles were cleared and a new burst emitted";
}

TEST_F(DespawnableParticleSystemTest, WithoutAParticleSystemItLogsAndSpawnsPlainly) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Empty");
    object.SetActive(false);
    auto& effect = object.AddComponent<DespawnableParticleSystem>();
    // Activation is what makes the component look for its particle system, so the error is
    // expected from here, before any spawn.
    object.SetActive(true);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "Empty (Kestrow.Effects.Spawning.DespawnableParticleSystem) has no particle system to "
                               "play."));
    // Despawning first makes the check below depend on the spawn that follows, which has to work
    // without particles.
    effect.Despawn();
    effect.Spawn({0, 1, 0}, Engine::Quaternion::identity);
    EXPECT_TRUE(effect.IsSpawned());
}

}  // namespace
