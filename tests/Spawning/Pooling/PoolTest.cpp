// A pool of coins: the template's root carries [CachedEntity,
// BasicDespawnableObject, Coin].
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Entities/CachedEntity.h"
#include "Spawning/BasicDespawnableObject.h"
#include "Spawning/Pooling/Pool.h"
#include "Spawning/Pooling/PoolSpawner.h"
#include "Spawning/Support/AuthoredFields.h"
#include "Support/EngineTest.h"

namespace SpawningTests::Pooling {
// Has no behaviour of its own; it gives the spawner a specific component type to hand out.
class Coin : public Engine::ScriptedComponent {};
}  // namespace SpawningTests::Pooling

using SpawningTests::Pooling::Coin;

// Each instantiation of a template is a type of its own, so the spawner and its interface for Coin
// are registered here along with Coin. The base and interface entries tell the type system how
// they are related.
ENGINE_REGISTER_TYPE(Coin, "SpawningTests.Pooling.Coin").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Kestrow::Spawning::ISpawner<Coin>, "Kestrow.Spawning.ISpawner<SpawningTests.Pooling.Coin>");
ENGINE_REGISTER_TYPE(Kestrow::Spawning::Pooling::PoolSpawner<Coin>,
                     "Kestrow.Spawning.Pooling.PoolSpawner<SpawningTests.Pooling.Coin>")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::Spawning::ISpawner<Coin>>();

namespace {

using Kestrow::Entities::CachedEntity;
using Kestrow::Entities::EntityBase;
using Kestrow::Entities::IEntity;
using Kestrow::Spawning::BasicDespawnableObject;
using Kestrow::Spawning::IDespawnable;
using Kestrow::Spawning::Pooling::Pool;
using Kestrow::Spawning::Pooling::PoolSpawner;
using SpawningTests::SetAuthored;

// Holds a coin template with everything a pool needs from its objects: an entity to look
// components up through, a despawnable, and the component that is asked for.
class PoolTest : public EngineTest {
protected:
    PoolTest() : coinTemplate(engine().CreateAsset<Engine::ObjectTemplate>("Coin")) {
        Engine::SceneObject& root = coinTemplate.CreateRoot("Coin");
        root.AddComponent<CachedEntity>();
        root.AddComponent<BasicDespawnableObject>();
        root.AddComponent<Coin>();
    }

    Pool& MakePool(int initialCapacity, const Engine::ObjectTemplate* templ) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Pool");
        // The pool stays inactive until its template, its capacity and its spawner are in place,
        // because its initial objects are made from those fields.
        object.SetActive(false);
        Pool& pool = object.AddComponent<Pool>();
        // Without a template the field is left unset, which is the case the authoring check has to
        // report.
        if (templ != nullptr) SetAuthored(pool, "_objectTemplate", Engine::TemplateRef<EntityBase>(*templ));
        SetAuthored(pool, "_initialCapacity", initialCapacity);
        object.AddComponent<PoolSpawner<Coin>>();
        object.SetActive(true);
        return pool;
    }

    // Dereferences the result unchecked, so it is meant for entities that carry an IDespawnable,
    // as the coin template does.
    static IDespawnable& DespawnableOf(IEntity& entity) { return *entity.Get<IDespawnable>(); }
    IDespawnable& Take(Pool& pool) { return DespawnableOf(pool.GetObject({}, Engine::Quaternion::identity)); }

    Engine::ObjectTemplate& coinTemplate;
};

TEST_F(PoolTest, MakesItsInitialObjectsDespawnedAsItsChildren) {
    Pool& pool = MakePool(3, &coinTemplate);
    EXPECT_EQ(pool.Capacity(), 3);
    // Asserted and not just expected, since the loop below indexes three children.
    ASSERT_EQ(pool.transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(pool.transform().GetChild(i).sceneObject().activeSelf());
}

TEST_F(PoolTest, HandsOutASpawnedObjectAtThePoseAndGrowsWhenNoneIsFree) {
    Pool& pool = MakePool(10, &coinTemplate);
    std::vector<IDespawnable*> taken;
    // The ten takes use up the initial objects without growing the pool. Capacity counts the
    // objects made, not those still free.
    for (int i = 0; i < 10; ++i) taken.push_back(&Take(pool));
    EXPECT_EQ(pool.Capacity(), 10);

    IEntity& eleventh = pool.GetObject({4, 5, 6}, Engine::Quaternion::identity);
    EXPECT_EQ(pool.Capacity(), 11);
    IDespawnable& object = DespawnableOf(eleventh);
    EXPECT_TRUE(object.IsSpawned());
    EXPECT_EQ(eleventh.Get<Coin>()->transform().position(), Engine::Vector3(4, 5, 6));
    // The eleventh object must be a new one; handing out one of the ten again would give two users
    // the same object.
    EXPECT_EQ(std::count(taken.begin(), taken.end(), &object), 0);
}

TEST_F(PoolTest, ReusesFreedObjectsFirstFreedFirstAndEachOnceHoweverOftenReported) {
    Pool& pool = MakePool(3, &coinTemplate);
    IDespawnable& a = Take(pool);
    IDespawnable& b = Take(pool);
    // The third object is taken and kept, so nothing is free until b and a come back.
    Take(pool);
    // Even a single Despawn reports twice, by the call and by the disabling of the component, so b
    // reaches the pool several times and must still be queued once.
    b.Despawn();  // reported twice
    b.Despawn();
    a.Despawn();
    EXPECT_EQ(&Take(pool), &b);
    EXPECT_EQ(&Take(pool), &a);
    EXPECT_EQ(pool.Capacity(), 3);
    // With b and a out again, nothing is free and the pool grows from 3 to 4. Had b been queued
    // twice, it would be handed out a second time here and the capacity would stay at 3.
    Take(pool);
    EXPECT_EQ(pool.Capacity(), 4) << "b and a were free once each";
}

TEST_F(PoolTest, AFreeObjectDestroyedElsewhereIsSkippedAndThePoolKeepsServing) {
    Pool& pool = MakePool(2, &coinTemplate);
    Engine::SceneObject& first = pool.transform().GetChild(0).sceneObject();
    Engine::SceneObject& second = pool.transform().GetChild(1).sceneObject();
    Engine::Destroy(first);
    // Lets the destruction take place before the pool is asked for an object.
    Tick();

    // The first object was next in line, but it is gone, so the second one is handed out.
    EXPECT_EQ(&Take(pool), second.GetComponent<IDespawnable>());
    IDespawnable& grown = Take(pool);
    EXPECT_TRUE(grown.IsSpawned());
    // Two initial objects and a grown one make 3; the destroyed one is still counted.
    EXPECT_EQ(pool.Capacity(), 3) << "every object the pool has made";
}

TEST_F(PoolTest, PoolSpawnerHandsOutTheRequestedComponent) {
    Pool& pool = MakePool(1, &coinTemplate);
    auto* spawner = pool.GetComponent<PoolSpawner<Coin>>();
    Engine::Ref<Coin> coin = spawner->Spawn({1, 0, 0}, Engine::Quaternion::identity);
    ASSERT_TRUE(coin);
    // The pool's object as parent shows that the coin came out of the pool.
    EXPECT_EQ(&coin->transform().parent()->sceneObject(), &pool.sceneObject());
    EXPECT_EQ(coin->transform().position(), Engine::Vector3(1, 0, 0));
}

TEST_F(PoolTest, ADestroyedPoolNoLongerListensToObjectsThatOutliveIt) {
    Pool& pool = MakePool(1, &coinTemplate);
    IDespawnable& coin = Take(pool);
    auto& coinObject = dynamic_cast<BasicDespawnableObject&>(coin);
    // Taken out from under the pool, since destroying the pool's object would destroy its children
    // too.
    coinObject.transform().SetParent(nullptr);
    Engine::Destroy(pool.sceneObject());
    Tick();
    coin.Despawn();  // would reach the freed pool if it still listened
    EXPECT_FALSE(coin.IsSpawned());
}

TEST_F(PoolTest, TheAuthoringCheckNamesWhatIsWrongWithTheTemplate) {
    auto& bare = engine().CreateAsset<Engine::ObjectTemplate>("Bare");
    // Has the entity that the template field asks for but no despawnable, so just that part of the
    // check can fail.
    bare.CreateRoot("Bare").AddComponent<CachedEntity>();
    struct Case {
        const Engine::ObjectTemplate* templ;
        bool valid;
        std::string message;
    };
    const Case cases[] = {
        {nullptr, false, "The pool has no object template."},
        {&bare, false,
         "The object template Bare is not despawnable: it carries no Kestrow.Spawning.IDespawnable component."},
        {&coinTemplate, true, ""},
    };
    for (const Case& c : cases) {
        // A capacity of 0 keeps the pool from making objects at once, which a missing or
        // unsuitable template could not supply.
        Pool& pool = MakePool(0, c.templ);
        std::string message;
        EXPECT_EQ(pool.ValidateTemplate(message), c.valid) << c.message;
        // For the valid template the message must still be empty, as it was when passed in.
        EXPECT_EQ(message, c.message);
    }
}

}  // namespace
