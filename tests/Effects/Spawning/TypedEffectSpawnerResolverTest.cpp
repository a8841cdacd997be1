// Effect spawners by type:
//   Effects [TypedEffectSpawnerResolver]
//     Sparks [Pool, TypedEffectPoolSpawner "Sparks"]
//     Smoke [Pool, TypedEffectPoolSpawner "Smoke"]
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Effects/Effect.h"
#include "Effects/Spawning/EffectType.h"
#include "Effects/Spawning/TypedEffectPoolSpawner.h"
#include "Effects/Spawning/TypedEffectSpawnerResolver.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Entities/CachedEntity.h"
#include "Spawning/BasicDespawnableObject.h"
#include "Spawning/Pooling/Pool.h"
#include "Spawning/Support/AuthoredFields.h"
#include "Support/EngineTest.h"

namespace {

using Kestrow::Effects::Effect;
using Kestrow::Effects::Spawning::EffectType;
using Kestrow::Effects::Spawning::TypedEffectPoolSpawner;
using Kestrow::Effects::Spawning::TypedEffectSpawnerResolver;
using SpawningTests::SetAuthored;

// Builds the effect types, the template and the spawner hierarchy in code. Each test picks which
// types get a spawner, then asks the resolver for them by asset pointer.
class TypedEffectSpawnerResolverTest : public EngineTest {
protected:
    TypedEffectSpawnerResolverTest()
        : sparks(engine().CreateAsset<EffectType>("Sparks")),
          smoke(engine().CreateAsset<EffectType>("Smoke")),
          effectTemplate(engine().CreateAsset<Engine::ObjectTemplate>("Puff")) {
        // The three components make the root something a pool can hand out, despawn and return as
        // an effect. It has no particles, as these tests are about lookup only.
        Engine::SceneObject& root = effectTemplate.CreateRoot("Puff");
        root.AddComponent<Kestrow::Entities::CachedEntity>();
        root.AddComponent<Kestrow::Spawning::BasicDespawnableObject>();
        root.AddComponent<Effect>();
    }

    // The resolver over spawners of the given types, woken together.
    TypedEffectSpawnerResolver& Build(std::initializer_list<EffectType*> types) {
        Engine::SceneObject& effects = Engine::SceneObject::Create("Effects");
        // Children added under an inactive parent do not wake yet, so the resolver, pools and
        // spawners all have their fields before any of them runs.
        effects.SetActive(false);
        auto& resolver = effects.AddComponent<TypedEffectSpawnerResolver>();
        for (EffectType* type : types) {
            // The child takes the type's name, which lets a test tell from an effect's parent
            // which pool it came from. Passing a type twice gives two children of the same name.
            Engine::SceneObject& object = effects.CreateChild(type->name());
            auto& pool = object.AddComponent<Kestrow::Spawning::Pooling::Pool>();
            SetAuthored(pool, "_objectTemplate",
                        Engine::TemplateRef<Kestrow::Entities::EntityBase>(effectTemplate));
            SetAuthored(pool, "_initialCapacity", 1);
            auto& spawner = object.AddComponent<TypedEffectPoolSpawner>();
            SetAuthored(spawner, "_type", Engine::Ref<EffectType>(type));
        }
        // Activating the root wakes the whole hierarchy at once; the resolver collects its
        // spawners from here, so a duplicate type is reported during this call.
        effects.SetActive(true);
        return resolver;
    }

    // Passes only if the lookup throws std::invalid_argument with exactly the expected text. The
    // try block is used because EXPECT_THROW would check the type of the exception but not its
    // message.
    static void ExpectNotRegistered(TypedEffectSpawnerResolver& resolver, const EffectType& type,
                                    const std::string& expected) {
        try {
            resolver.Get(&type);
            ADD_FAILURE() << "expected an error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), expected);
        }
    }

    EffectType& sparks;
    EffectType& smoke;
    Engine::ObjectTemplate& effectTemplate;
};

TEST_F(TypedEffectSpawnerResolverTest, FindsTheSpawnerOfEachTypeWhichSpawnsFromItsOwnPool) {
    TypedEffectSpawnerResolver& resolver = Build({&sparks, &smoke});
    auto& sparksSpawner = resolver.Get(&sparks);
    auto& smokeSpawner = resolver.Get(&smoke);
    // A cast to a reference throws std::bad_cast on a spawner of another class, so a mismatch
    // fails the test without a null check.
    EXPECT_EQ(dynamic_cast<TypedEffectPoolSpawner&>(sparksSpawner).Type(), &sparks);
    EXPECT_EQ(dynamic_cast<TypedEffectPoolSpawner&>(smokeSpawner).Type(), &smoke);

    Engine::Ref<Effect> effect = sparksSpawner.Spawn({0, 3, 0}, Engine::Quaternion::identity);
    ASSERT_TRUE(effect);
    // The spawned effect stays a child of its pool's object, so the parent's name proves that the
    // Sparks pool served it.
    EXPECT_EQ(effect->transform().parent()->sceneObject().name(), "Sparks");
    EXPECT_TRUE(effect->sceneObject().activeSelf());
}

TEST_F(TypedEffectSpawnerResolverTest, AnUnregisteredTypeIsRefusedNamingIt) {
    TypedEffectSpawnerResolver& resolver = Build({&sparks});
    ExpectNotRegistered(resolver, smoke,
                        "Spawner of effects of type Smoke (Kestrow.Effects.Spawning.EffectType) is not registered. "
                        "(Parameter 'effectType')");
    // A null type has its own message, separate from that of a type that is merely unregistered.
    try {
        resolver.Get(nullptr);
        ADD_FAILURE() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'effectType')");
    }
}

TEST_F(TypedEffectSpawnerResolverTest, TwoSpawnersOfOneTypeFailTheCollection) {
    // The duplicate comes last, after Sparks and Smoke have each been listed once.
    TypedEffectSpawnerResolver& resolver = Build({&sparks, &smoke, &sparks});
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "An item with the same key has already been added. Key: Sparks "
                               "(Kestrow.Effects.Spawning.EffectType)"));
    // Smoke has only one spawner and comes before the duplicate, yet it is refused too: a failed
    // collection keeps no partial result.
    ExpectNotRegistered(resolver, smoke,
                        "Spawner of effects of type Smoke (Kestrow.Effects.Spawning.EffectType) is not registered. "
                        "(Parameter 'effectType')");
}

}  // namespace
