/*
 * Checks how Injection picks the methods to call on a type: public, non-static ones without a
 * return value that are registered as "Construct", the type's own before the inherited ones. The
 * later tests build on these lists to ask whether a type can be injected and what it depends on,
 * and cover resetting and warming up the cache. Most of them work on type descriptors alone; only
 * the last one needs live components.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/Resolution/Injection.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::ConstructCases {

class GameSettings : public Engine::Object {};
class BallBin : public Engine::Object {};
class LevelManager : public Engine::Object {};

class SettingsUser : public Engine::ScriptedComponent {
public:
    void Construct(GameSettings* settings) { this->settings = settings; }
    GameSettings* settings = nullptr;
};

// In C++ this Construct hides the inherited one, but the two take different parameters and count
// as separate methods, so both have to be listed.
class BinUser : public SettingsUser {
public:
    void Construct(BallBin* bin, LevelManager* manager) {
        this->bin = bin;
        this->manager = manager;
    }
    BallBin* bin = nullptr;
    LevelManager* manager = nullptr;
};

// Redeclares the inherited Construct(GameSettings*) with the same parameters.
class Redeclaring : public SettingsUser {
public:
    // Forwards to the base version, so calling this one alone does the whole job. If both were
    // listed, the same settings would be handed over twice.
    void Construct(GameSettings* settings) { SettingsUser::Construct(settings); }
};

// Methods named Construct that do not count, and one that is not named so.
class NotConstructs : public Engine::ScriptedComponent {
public:
    // The registration lists the static, the value-returning and the private method under the name
    // "Construct", whatever they are called here. They are thus turned down for their kind and not
    // for their names.
    static void StaticConstruct(GameSettings*) {}
    int ValueConstruct(GameSettings*) { return 1; }
    // The opposite case: its shape would do, but it is registered under another name.
    void Configure(GameSettings*) {}

private:
    // The registration outside the class takes the address of the private method below, which
    // needs the access granted here.
    ENGINE_REFLECT(NotConstructs)
    void PrivateConstruct(GameSettings*) {}
};

// Its Construct is a valid one and is listed, but an int cannot be injected. This keeps "has a
// construct method" apart from "is injectable".
class Counter : public Engine::ScriptedComponent {
public:
    void Construct(int count) { this->count = count; }
    int count = 0;
};

class Plain : public Engine::ScriptedComponent {};

}  // namespace DITests::ConstructCases

using namespace DITests::ConstructCases;
using Kestrow::DIFramework::Resolution::Injection;

ENGINE_REGISTER_TYPE(GameSettings, "DITests.Construct.GameSettings").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(BallBin, "DITests.Construct.BallBin").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(LevelManager, "DITests.Construct.LevelManager").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(SettingsUser, "DITests.Construct.SettingsUser")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &SettingsUser::Construct);
// Lists only the type's own method; the inherited one is found through Base, so it must not be
// repeated here.
ENGINE_REGISTER_TYPE(BinUser, "DITests.Construct.BinUser")
    .Base<SettingsUser>()
    .Method("Construct", &BinUser::Construct);
ENGINE_REGISTER_TYPE(Redeclaring, "DITests.Construct.Redeclaring")
    .Base<SettingsUser>()
    .Method("Construct", &Redeclaring::Construct);
ENGINE_REGISTER_TYPE(NotConstructs, "DITests.Construct.NotConstructs")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &NotConstructs::StaticConstruct)
    .Method("Construct", &NotConstructs::ValueConstruct)
    .Method("Construct", &NotConstructs::PrivateConstruct, Engine::Access::Private)
    .Method("Configure", &NotConstructs::Configure);
ENGINE_REGISTER_TYPE(Counter, "DITests.Construct.Counter")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &Counter::Construct);
ENGINE_REGISTER_TYPE(Plain, "DITests.Construct.Plain").Base<Engine::ScriptedComponent>();

namespace {

// Reduces the methods to the types that declare them, since they share one name and could not be
// told apart by it. The order is kept.
std::vector<const Engine::Type*> DeclaringTypesOf(const std::vector<const Engine::MethodInfo*>& methods) {
    std::vector<const Engine::Type*> types;
    for (const Engine::MethodInfo* method : methods) types.push_back(&method->DeclaringType());
    return types;
}

}  // namespace

TEST(ConstructMethods, TheTypesOwnComeFirstThenTheInheritedOnes) {
    const auto& methods = Injection::GetConstructMethods(Engine::TypeOf<BinUser>());
    // Must stop the test on failure, because both entries are indexed below.
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_THAT(DeclaringTypesOf(methods),
                testing::ElementsAre(&Engine::TypeOf<BinUser>(), &Engine::TypeOf<SettingsUser>()));
    // The entry with two parameters is BinUser's own, and the one that takes GameSettings came
    // from the base.
    EXPECT_EQ(methods[0]->Parameters().size(), 2u);
    EXPECT_EQ(&methods[1]->Parameters()[0].ParameterType(), &Engine::TypeOf<GameSettings>());
}

TEST(ConstructMethods, ARedeclaredMethodIsListedOnceAsTheMostDerived) {
    // Methods are matched by their parameters: BinUser's differ from the inherited ones and both
    // stay, while equal ones here leave only the most derived.
    EXPECT_THAT(DeclaringTypesOf(Injection::GetConstructMethods(Engine::TypeOf<Redeclaring>())),
                testing::ElementsAre(&Engine::TypeOf<Redeclaring>()));
}

TEST(ConstructMethods, StaticPrivateAndValueReturningMethodsDoNotCount) {
    EXPECT_TRUE(Injection::GetConstructMethods(Engine::TypeOf<NotConstructs>()).empty());
    EXPECT_TRUE(Injection::GetConstructMethods(Engine::TypeOf<Plain>()).empty());
}

TEST(ConstructMethods, InjectableParametersNeedEveryParameterInjectable) {
    const std::vector<Engine::ParameterInfo>* parameters = nullptr;
    // Entry 0 is the type's own Construct, as own methods come first.
    const Engine::MethodInfo& binConstruct = *Injection::GetConstructMethods(Engine::TypeOf<BinUser>())[0];
    ASSERT_TRUE(Injection::TryGetInjectableParameters(binConstruct, parameters));
    // The result points at the method's own parameter list and is no copy of it.
    EXPECT_EQ(parameters, &binConstruct.Parameters());

    const Engine::MethodInfo& countConstruct = *Injection::GetConstructMethods(Engine::TypeOf<Counter>())[0];
    EXPECT_FALSE(Injection::TryGetInjectableParameters(countConstruct, parameters));
    // The pointer still held the list from the successful call, so this shows that a failure sets
    // it back to null.
    EXPECT_EQ(parameters, nullptr);
}

TEST(ConstructMethods, ATypeIsInjectableWhenAllItsConstructMethodsAre) {
    EXPECT_TRUE(Injection::IsInjectable(Engine::TypeOf<BinUser>()));
    // Without construct methods there is nothing that could fail, so the type counts as
    // injectable.
    EXPECT_TRUE(Injection::IsInjectable(Engine::TypeOf<Plain>()));
    EXPECT_FALSE(Injection::IsInjectable(Engine::TypeOf<Counter>()));
}

TEST(ConstructMethods, DependenciesAreTheDistinctParameterTypesOfAllConstructMethods) {
    // Follows the order of the methods: the two parameters of BinUser's own Construct, then the
    // one of the inherited method.
    EXPECT_THAT(Injection::GetAllDependenciesOf(Engine::TypeOf<BinUser>()),
                testing::ElementsAre(&Engine::TypeOf<BallBin>(), &Engine::TypeOf<LevelManager>(),
                                     &Engine::TypeOf<GameSettings>()));
    // Types that cannot be injected are listed too; this query does not filter.
    EXPECT_THAT(Injection::GetAllDependenciesOf(Engine::TypeOf<Counter>()),
                testing::ElementsAre(&Engine::TypeOf<int>()));
    EXPECT_TRUE(Injection::GetAllDependenciesOf(Engine::TypeOf<Plain>()).empty());
}

TEST(ConstructMethods, AfterACacheResetTheListsAreWorkedOutAgain) {
    // Fills the cache first, so that the reset has something to drop. The answers below must match
    // those given before a reset.
    Injection::WarmUp(std::vector<const Engine::Type*>{&Engine::TypeOf<BinUser>(), &Engine::TypeOf<Counter>()});
    Injection::InvalidateCache();
    EXPECT_EQ(Injection::GetConstructMethods(Engine::TypeOf<BinUser>()).size(), 2u);
    EXPECT_FALSE(Injection::IsInjectable(Engine::TypeOf<Counter>()));
}

TEST(ConstructMethods, WarmUpRejectsMissingArguments) {
    // The null comes after a valid type, so the entries have to be checked one by one and not just
    // the first.
    EXPECT_THAT([] { Injection::WarmUp(std::vector<const Engine::Type*>{&Engine::TypeOf<Plain>(), nullptr}); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Value cannot be null. (Parameter 'type')")));
    // The cast selects the overload that takes a scene object.
    EXPECT_THAT([] { Injection::WarmUp(static_cast<Engine::SceneObject*>(nullptr)); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("Value cannot be null. (Parameter 'sceneObject')")));
}

class ConstructMethodsOnComponents : public EngineTest {};

TEST_F(ConstructMethodsOnComponents, TellsWhetherAComponentHasAConstructMethod) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Holder");
    EXPECT_TRUE(Injection::HasAtLeastOneConstructor(&object.AddComponent<BinUser>()));
    // Both components share one object, so the answer must depend on the component's own type and
    // not on its neighbours.
    EXPECT_FALSE(Injection::HasAtLeastOneConstructor(&object.AddComponent<Plain>()));
    EXPECT_THAT([] { Injection::HasAtLeastOneConstructor(nullptr); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("Value cannot be null. (Parameter 'component')")));
}
