/*
 * Checks a container component that is given its dependencies as a list of engine objects. Tests
 * fill the list through Add or by setting the reflected field, and then look types up with the
 * Resolve helper. The entries are turned into registrations at the first lookup, so the list has
 * to be complete before that. Entries that cannot be used are logged with their index and skipped,
 * while two objects of one concrete type raise an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/Containers/ListDependencyContainer.h"
#include "DIFramework/ContainersExtensions.h"
#include "DIFramework/Exceptions/DependencyAlreadyRegistered.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::ListCases {
class Manager : public Engine::ScriptedComponent {};
class Spawner : public Engine::ScriptedComponent {};
class Tuning : public Engine::ConfigurationAsset {};
}  // namespace DITests::ListCases

using namespace DITests::ListCases;
using Kestrow::DIFramework::ContainersExtensions;
using Kestrow::DIFramework::Containers::ListDependencyContainer;
using Kestrow::DIFramework::Exceptions::DependencyAlreadyRegistered;

ENGINE_REGISTER_TYPE(Manager, "DITests.List.Manager").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Spawner, "DITests.List.Spawner").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Tuning, "DITests.List.Tuning").Base<Engine::ConfigurationAsset>();

namespace {

class ListContainer : public EngineTest {
protected:
    // Members are initialized in the order of their declaration. containerObject has to stay
    // declared before container, because the second initializer uses it.
    ListContainer()
        : containerObject(Engine::SceneObject::Create("Container")),
          container(containerObject.AddComponent<ListDependencyContainer>()) {}

    template <class T>
    T* Resolve() {
        T* found = nullptr;
        // The lookup goes through the typed helper, which takes the container by pointer and
        // converts the result to T.
        return ContainersExtensions::TryResolve<T>(&container, found) ? found : nullptr;
    }

    Engine::SceneObject& containerObject;
    ListDependencyContainer& container;
};

}  // namespace

TEST_F(ListContainer, RegistersComponentsAndAssets) {
    Manager& manager = Engine::SceneObject::Create("Level").AddComponent<Manager>();
    Tuning& tuning = engine().CreateAsset<Tuning>("Tuning");
    container.Add(&manager);
    container.Add(&tuning);

    EXPECT_EQ(Resolve<Manager>(), &manager);
    EXPECT_EQ(Resolve<Tuning>(), &tuning);
    // An asset is registered under its base type as well as its own, so asking for
    // ConfigurationAsset finds the tuning asset.
    EXPECT_EQ(Resolve<Engine::ConfigurationAsset>(), &tuning);
    EXPECT_EQ(Resolve<Spawner>(), nullptr);
    EXPECT_FALSE(container.HasLoops());
}

TEST_F(ListContainer, AnAbsentEntryIsLoggedAsAnErrorAndSkipped) {
    Manager& manager = Engine::SceneObject::Create("Level").AddComponent<Manager>();
    Spawner& spawner = Engine::SceneObject::Create("Gone").AddComponent<Spawner>();
    container.Add(&manager);
    container.Add(&spawner);
    // Add refuses null, so an absent entry has to arise afterwards. Destroying the object behind
    // the listed reference leaves the entry in place but null.
    Engine::DestroyImmediate(spawner.sceneObject());

    EXPECT_EQ(Resolve<Manager>(), &manager);
    EXPECT_EQ(Resolve<Spawner>(), nullptr);
    // Two lookups were made and one error was logged, so the list is not processed again for the
    // second.
    ASSERT_EQ(log().Count(Engine::LogLevel::Error), 1u);
    const Engine::LogEntry entry = log().entries().back();
    // Indexes count from zero: manager is entry 0 and the destroyed spawner entry 1.
    EXPECT_EQ(entry.message, "Dependency at index 1 is null.");
    EXPECT_EQ(entry.context, Engine::TextForm(container));
}

TEST_F(ListContainer, ASceneObjectEntryIsLoggedAsAWarningAndSkipped) {
    Engine::SceneObject& level = Engine::SceneObject::Create("Level");
    level.AddComponent<Manager>();
    container.Add(&level);

    EXPECT_EQ(Resolve<Manager>(), nullptr);
    ASSERT_EQ(log().Count(Engine::LogLevel::Warning), 1u);
    const Engine::LogEntry entry = log().entries().back();
    EXPECT_THAT(entry.message, testing::HasSubstr("index 0"));
    EXPECT_THAT(entry.message, testing::HasSubstr("Level (Engine.SceneObject)"));
    EXPECT_THAT(entry.message, testing::HasSubstr("will be ignored"));
    EXPECT_EQ(entry.context, Engine::TextForm(container));
}

TEST_F(ListContainer, TwoComponentsOfOneTypeRaiseAtTheFirstLookupNamingTheTypeAndTheFirst) {
    Manager& listedFirst = Engine::SceneObject::Create("First").AddComponent<Manager>();
    Manager& listedSecond = Engine::SceneObject::Create("Second").AddComponent<Manager>();
    container.Add(&listedFirst);
    container.Add(&listedSecond);

    // Independent registrations are made in reverse, so the second listed is
    // the one registered first.
    try {
        // Add accepted both managers without complaint; the clash shows when the list is
        // registered.
        Resolve<Manager>();
        FAIL() << "expected DependencyAlreadyRegistered";
    } catch (const DependencyAlreadyRegistered& error) {
        EXPECT_STREQ(error.what(),
                     "Dependency of type DITests.List.Manager is already registered: Second (DITests.List.Manager).");
        EXPECT_EQ(&error.Type(), &Engine::TypeOf<Manager>());
        // The exception carries the object that already held the type, not the one that was
        // refused. With the order reversed, that is the second listed.
        EXPECT_EQ(error.RegisteredDependency(), &listedSecond);
    }
}

TEST_F(ListContainer, AddingAnAbsentObjectIsAnArgumentError) {
    // Null is refused at once, unlike an entry that becomes null later, which is merely logged.
    EXPECT_THAT([&] { container.Add(nullptr); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Value cannot be null. (Parameter 'object')")));
}

TEST_F(ListContainer, TheListIsAnAuthoredField) {
    Manager& manager = Engine::SceneObject::Create("Level").AddComponent<Manager>();
    // Authored content refers to the field by this name, so renaming it would break both the
    // lookup here and saved content that uses it.
    const Engine::FieldInfo* field = Engine::TypeOf<ListDependencyContainer>().FindField("_dependencies");
    ASSERT_NE(field, nullptr);
    // The value is a vector of references to EngineObject, the common type that lets components
    // and assets share one list. Setting it directly bypasses Add.
    field->Set(container, std::vector<Engine::Ref<Engine::EngineObject>>{&manager});
    EXPECT_EQ(Resolve<Manager>(), &manager);
}
