/*
 * Checks a cache that finds objects by concrete type, base type or interface. The tests register
 * objects, look them up through the two helpers below, and compare addresses to see which object
 * answered. Several depend on the order of calls, because a lookup by base type or interface
 * leaves an answer behind that later registrations and lookups meet. The last test needs a running
 * engine, since it destroys a component that the cache still holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/TypedCache.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::TypedCacheCases {

// Not derived from Engine::Object, so in a class that has both as bases an IShape pointer may
// differ in address from the object pointer.
class IShape {
public:
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};

class Circle : public Engine::Object, public IShape {
public:
    int Corners() const override { return 0; }
};
class Square : public Engine::Object, public IShape {
public:
    int Corners() const override { return 4; }
};
class Triangle : public Engine::Object, public IShape {
public:
    int Corners() const override { return 3; }
};
class Animal : public Engine::Object {};
class Dog : public Animal {};
class Probe : public Engine::ScriptedComponent {};

}  // namespace DITests::TypedCacheCases

using namespace DITests::TypedCacheCases;
using Kestrow::DIFramework::TypedCache;

// These registrations declare the base and interface links between the test types, such as Dog to
// Animal, that the lookups below depend on.
ENGINE_REGISTER_TYPE(IShape, "DITests.TypedCache.IShape");
ENGINE_REGISTER_TYPE(Circle, "DITests.TypedCache.Circle").Base<Engine::Object>().Interface<IShape>();
ENGINE_REGISTER_TYPE(Square, "DITests.TypedCache.Square").Base<Engine::Object>().Interface<IShape>();
ENGINE_REGISTER_TYPE(Triangle, "DITests.TypedCache.Triangle").Base<Engine::Object>().Interface<IShape>();
ENGINE_REGISTER_TYPE(Animal, "DITests.TypedCache.Animal").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(Dog, "DITests.TypedCache.Dog").Base<Animal>();
ENGINE_REGISTER_TYPE(Probe, "DITests.TypedCache.Probe").Base<Engine::ScriptedComponent>();

namespace {

// Folds the two results into one pointer, so null means a miss.
Engine::Object* Get(TypedCache& cache, const Engine::Type& type) {
    Engine::Object* found = nullptr;
    return cache.TryGet(type, found) ? found : nullptr;
}

// A failed ASSERT_TRUE returns from this helper only; the calling test carries on.
void Register(TypedCache& cache, Engine::Object& obj) {
    Engine::Object* existing = nullptr;
    ASSERT_TRUE(cache.TryRegister(&obj, existing));
    EXPECT_EQ(existing, nullptr);
}

}  // namespace

TEST(TypedCache, FindsAnObjectByItsConcreteTypeAndMissesOthers) {
    TypedCache cache;
    Circle circle;
    Register(cache, circle);

    EXPECT_EQ(Get(cache, Engine::TypeOf<Circle>()), &circle);
    // Starts non-null, so the null check below proves that a miss overwrites the output.
    Engine::Object* found = &circle;
    EXPECT_FALSE(cache.TryGet(Engine::TypeOf<Square>(), found));
    EXPECT_EQ(found, nullptr);
}

TEST(TypedCache, AnInterfaceLookupKeepsTheFirstRegisteredAnswer) {
    TypedCache cache;
    Square square;
    Circle circle;
    Triangle triangle;
    Register(cache, square);
    Register(cache, circle);

    // Both square and circle match, and the one registered first is returned. Asking again after
    // the triangle is added must give the same object.
    EXPECT_EQ(Get(cache, Engine::TypeOf<IShape>()), &square);
    Register(cache, triangle);
    EXPECT_EQ(Get(cache, Engine::TypeOf<IShape>()), &square);
}

TEST(TypedCache, TheTypedLookupConvertsToTheInterface) {
    TypedCache cache;
    Square square;
    Register(cache, square);

    IShape* shape = nullptr;
    ASSERT_TRUE(cache.TryGet<IShape>(shape));
    // The expected pointer comes from a real base conversion, so a lookup that merely
    // reinterpreted the object pointer would be caught here or by the virtual call below.
    EXPECT_EQ(shape, static_cast<IShape*>(&square));
    EXPECT_EQ(shape->Corners(), 4);
}

TEST(TypedCache, ASecondObjectOfTheSameConcreteTypeIsRefusedWithTheFirst) {
    TypedCache cache;
    Circle first;
    Circle second;
    Register(cache, first);

    Engine::Object* existing = nullptr;
    EXPECT_FALSE(cache.TryRegister(&second, existing));
    EXPECT_EQ(existing, &first);
    std::vector<Engine::Object*> all;
    cache.AddAllObjectsTo(all);
    // The refused object must leave no trace in the list either.
    EXPECT_THAT(all, testing::ElementsAre(&first));
}

TEST(TypedCache, ARememberedBaseTypeAnswerBlocksAnObjectOfExactlyThatType) {
    TypedCache cache;
    Dog dog;
    Animal animal;
    Register(cache, dog);
    // This lookup is part of the setup: it makes the dog the answer for Animal. The animal is then
    // refused, although no object of exactly its type was registered.
    ASSERT_EQ(Get(cache, Engine::TypeOf<Animal>()), &dog);

    Engine::Object* existing = nullptr;
    EXPECT_FALSE(cache.TryRegister(&animal, existing));
    EXPECT_EQ(existing, &dog);
}

TEST(TypedCache, ListsObjectsInRegistrationOrderAndClears) {
    TypedCache cache;
    Triangle triangle;
    Circle circle;
    Dog dog;
    Register(cache, triangle);
    Register(cache, circle);
    Register(cache, dog);
    // An interface lookup before listing shows that its answer does not add a second entry for the
    // triangle.
    Get(cache, Engine::TypeOf<IShape>());

    std::vector<Engine::Object*> all;
    cache.AddAllObjectsTo(all);
    EXPECT_THAT(all, testing::ElementsAre(&triangle, &circle, &dog));

    cache.Clear();
    all.clear();
    cache.AddAllObjectsTo(all);
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(Get(cache, Engine::TypeOf<IShape>()), nullptr);
    // Registering the same circle again succeeds, so Clear has also forgotten its concrete type.
    Register(cache, circle);
}

TEST(TypedCache, RegisteringNullIsAnArgumentError) {
    TypedCache cache;
    Engine::Object* existing = nullptr;
    EXPECT_THAT([&] { cache.TryRegister(nullptr, existing); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Value cannot be null. (Parameter 'obj')")));
}

// Creating and destroying scene objects needs the engine fixture; the plain tests above do without
// it.
class TypedCacheWithEngineObjects : public EngineTest {};

TEST_F(TypedCacheWithEngineObjects, ADestroyedObjectIsNeitherHandedOutNorBlocksItsType) {
    TypedCache cache;
    Probe& doomed = Engine::SceneObject::Create("Doomed").AddComponent<Probe>();
    Register(cache, doomed);
    // Puts the probe on record under a base type too, so the test covers both ways in which a
    // destroyed object could still be found.
    ASSERT_EQ(Get(cache, Engine::TypeOf<Engine::Component>()), &doomed);

    // Destroying the scene object takes its component along, while the cache still has the probe
    // registered.
    Engine::DestroyImmediate(doomed.sceneObject());

    EXPECT_EQ(Get(cache, Engine::TypeOf<Probe>()), nullptr);
    EXPECT_EQ(Get(cache, Engine::TypeOf<Engine::Component>()), nullptr);
    Probe& replacement = Engine::SceneObject::Create("Replacement").AddComponent<Probe>();
    // The helper expects success and no existing object, so the destroyed probe must not count as
    // an occupant of the type.
    Register(cache, replacement);
    EXPECT_EQ(Get(cache, Engine::TypeOf<Engine::Component>()), &replacement);
    std::vector<Engine::Object*> all;
    cache.AddAllObjectsTo(all);
    EXPECT_THAT(all, testing::ElementsAre(&replacement));
}
