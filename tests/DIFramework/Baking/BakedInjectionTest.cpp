/*
 * Tests the process-wide store of baked functions, which keeps injection functions for components
 * and instantiation functions for plain objects, both found by type. The first tests call the
 * store directly; the later ones reach it through a Resolver on a scene object or through
 * Di::Create. Functions that count their calls, set against the counter in Worker::Construct, show
 * which path did the work. Because the store is static, the fixture empties it before and after a
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DIFramework/Baking/BakedInjection.h"
#include "DIFramework/Baking/Baker.h"
#include "DIFramework/Di.h"
#include "DIFramework/Exceptions/DependencyNotRegisteredException.h"
#include "DIFramework/Resolver.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "DIFramework/SettingsContent.h"
#include "DIFramework/StockContainer.h"
#include "Support/EngineTest.h"

namespace DITests::BakingCases {

class Tool : public Engine::ScriptedComponent {};

class Worker : public Engine::ScriptedComponent {
public:
    void Construct(Tool* received) {
        tool = received;
        // Counts calls made through the registered method, so a test can tell this path from a
        // baked function that bypasses it.
        ++constructs;
    }
    Engine::Ref<Tool> tool;
    int constructs = 0;
};

// Adds nothing to Worker, so it differs only in its concrete type. That is enough to show that a
// function baked for the base is not used for a derived class.
class Apprentice : public Worker {};

// No construct method: only an injection function can reach it.
class Bystander : public Engine::ScriptedComponent {};

class Part : public Engine::Object {};
class Assembly : public Engine::Object {
public:
    // Keeps the pointer without owning it, so the part has to outlive the assembly.
    explicit Assembly(Part* received) : part(received) {}
    Part* part;
};
// The pure virtual method makes the class abstract, which the store must refuse to bake an
// instantiation for.
class AbstractAssembly : public Engine::Object {
public:
    virtual void Build() = 0;
};

}  // namespace DITests::BakingCases

using namespace DITests::BakingCases;
using Kestrow::DIFramework::Di;
using Kestrow::DIFramework::Baking::BakedInjection;
using Kestrow::DIFramework::Baking::Baker;
using Kestrow::DIFramework::Baking::InjectionFunction;
using Kestrow::DIFramework::Baking::PocoInstantiationFunction;
using Kestrow::DIFramework::Baking::PocoResolutionFunction;
using Kestrow::DIFramework::Baking::ResolutionFunction;
using Kestrow::DIFramework::Exceptions::DependencyNotRegisteredException;

ENGINE_REGISTER_TYPE(Tool, "DITests.Baking.Tool").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Worker, "DITests.Baking.Worker")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &Worker::Construct);
ENGINE_REGISTER_TYPE(Apprentice, "DITests.Baking.Apprentice").Base<Worker>();
ENGINE_REGISTER_TYPE(Bystander, "DITests.Baking.Bystander").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Part, "DITests.Baking.Part").Base<Engine::Object>();
// The registered constructor names Part as the one dependency, for the baked and the constructor
// path alike.
ENGINE_REGISTER_TYPE(Assembly, "DITests.Baking.Assembly").Base<Engine::Object>().Constructor<Part*>();
ENGINE_REGISTER_TYPE(AbstractAssembly, "DITests.Baking.AbstractAssembly").Base<Engine::Object>();

namespace {

class BakedInjectionTest : public EngineTest {
protected:
    BakedInjectionTest() { BakedInjection::Clear(); }
    ~BakedInjectionTest() override { BakedInjection::Clear(); }

    // A function that only counts its calls.
    InjectionFunction Counting(int& calls) {
        // Holds the counter by reference, so the int must stay alive for as long as the function
        // can be called. The tests keep it as a local declared before anything that triggers
        // injection.
        return [&calls](Engine::ScriptedComponent&, const ResolutionFunction&) { ++calls; };
    }

    // Activation comes last, so the resolver starts work with the components and itself already in
    // place.
    static Engine::SceneObject& MakeResolved(Engine::SceneObject& holder) {
        holder.AddComponent<Kestrow::DIFramework::Resolver>();
        holder.SetActive(true);
        return holder;
    }

    static Engine::SceneObject& MakeHolder() {
        Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
        // Switched off before any component is added, so nothing wakes while the test is still
        // putting the object together.
        holder.SetActive(false);
        return holder;
    }
};

// A valid function that finds nothing. It differs from an empty ResolutionFunction{}, which
// TryInject rejects as a null argument.
const ResolutionFunction& NoResolution() {
    static const ResolutionFunction none = [](Engine::ScriptedComponent&, const Engine::Type&) -> Engine::Object* {
        return nullptr;
    };
    return none;
}

}  // namespace

TEST_F(BakedInjectionTest, BakingATypeAgainKeepsTheSecondFunctionAndClearEmptiesBothMaps) {
    int first = 0;
    int second = 0;
    BakedInjection::Bake(Engine::TypeOf<Worker>(), Counting(first));
    BakedInjection::Bake(Engine::TypeOf<Worker>(), Counting(second));
    BakedInjection::Bake(Engine::TypeOf<Assembly>(), Baker::InstantiationFunctionFor(Engine::TypeOf<Assembly>()));
    BakedInjection::Bake(Engine::TypeOf<Assembly>(), Baker::InstantiationFunctionFor(Engine::TypeOf<Assembly>()));
    // Four Bake calls leave one entry in each map, as the second call for a type replaces the
    // first.
    EXPECT_EQ(BakedInjection::BakedInjectionFunctionsCount(), 1);
    EXPECT_EQ(BakedInjection::BakedPocoInstantiationFunctionsCount(), 1);

    // The counts tell which function survived: first stays at 0 and second goes to 1.
    Worker& worker = Engine::SceneObject::Create("Worker").AddComponent<Worker>();
    EXPECT_TRUE(BakedInjection::TryInject(&worker, NoResolution()));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    BakedInjection::Clear();
    EXPECT_EQ(BakedInjection::BakedInjectionFunctionsCount(), 0);
    EXPECT_EQ(BakedInjection::BakedPocoInstantiationFunctionsCount(), 0);
    EXPECT_FALSE(BakedInjection::IsInjectionBaked(Engine::TypeOf<Worker>()));
}

TEST_F(BakedInjectionTest, LookupsAreByExactConcreteType) {
    int calls = 0;
    BakedInjection::Bake(Engine::TypeOf<Worker>(), Counting(calls));
    // Only Worker has a function, so this lookup must fail without climbing to the base type.
    Apprentice& apprentice = Engine::SceneObject::Create("Apprentice").AddComponent<Apprentice>();
    EXPECT_FALSE(BakedInjection::TryInject(&apprentice, NoResolution()));
    EXPECT_EQ(calls, 0);

    // Starts out holding an object on purpose. The null check below then proves that a failed
    // TryInstantiate resets its output instead of leaving the old value there.
    std::unique_ptr<Engine::Object> instance = std::make_unique<Part>();
    EXPECT_FALSE(BakedInjection::TryInstantiate(Engine::TypeOf<Assembly>(),
                                                [](const Engine::Type&) -> Engine::Object* { return nullptr; }, instance));
    EXPECT_EQ(instance, nullptr);
}

TEST_F(BakedInjectionTest, ArgumentErrorsNameTheParameterAndAnAbstractTypeIsRefusedBeforeItsFunction) {
    using testing::StrEq;
    using testing::ThrowsMessage;
    EXPECT_THAT([] { BakedInjection::Bake(Engine::TypeOf<Worker>(), InjectionFunction{}); },
                ThrowsMessage<std::invalid_argument>(StrEq("Value cannot be null. (Parameter 'injectionFunction')")));
    // The function is empty here as well, so getting the message about the abstract type shows
    // that this check comes before the null check.
    EXPECT_THAT([] { BakedInjection::Bake(Engine::TypeOf<AbstractAssembly>(), PocoInstantiationFunction{}); },
                ThrowsMessage<std::invalid_argument>(
                    StrEq("Type DITests.Baking.AbstractAssembly is abstract and thus cannot be instantiated.")));
    // The same empty function with a concrete type gets past the abstract check and reports the
    // parameter.
    EXPECT_THAT([] { BakedInjection::Bake(Engine::TypeOf<Assembly>(), PocoInstantiationFunction{}); },
                ThrowsMessage<std::invalid_argument>(
                    StrEq("Value cannot be null. (Parameter 'instantiationFunction')")));

    Worker& worker = Engine::SceneObject::Create("Worker").AddComponent<Worker>();
    // The worker is still alive here, which leaves the empty resolution function as the only bad
    // argument.
    EXPECT_THAT([&] { BakedInjection::TryInject(&worker, ResolutionFunction{}); },
                ThrowsMessage<std::invalid_argument>(StrEq("Value cannot be null. (Parameter 'resolutionFunction')")));
    // A destroyed component reaches callers through its reference, as null.
    const Engine::Ref<Worker> destroyed = worker;
    Engine::DestroyImmediate(worker);
    EXPECT_THAT([&] { BakedInjection::TryInject(destroyed.get(), NoResolution()); },
                ThrowsMessage<std::invalid_argument>(StrEq("Value cannot be null. (Parameter 'component')")));
}

TEST_F(BakedInjectionTest, WithBakedDataInUseTheFunctionAloneInjectsAndReachesComponentsWithoutConstruct) {
    Tool& tool = Engine::SceneObject::Create("Tool").AddComponent<Tool>();
    // The root does offer a Tool, so Construct could have been called. The zero in
    // worker.constructs below therefore means that it was passed over, not that its dependency was
    // missing.
    DITests::MakeStockedRoot("Root", {&tool});
    int workerCalls = 0;
    int bystanderCalls = 0;
    BakedInjection::Bake(Engine::TypeOf<Worker>(), Counting(workerCalls));
    BakedInjection::Bake(Engine::TypeOf<Bystander>(), Counting(bystanderCalls));
    Engine::SceneObject& holder = MakeHolder();
    Worker& worker = holder.AddComponent<Worker>();
    holder.AddComponent<Bystander>();

    MakeResolved(holder);

    EXPECT_EQ(workerCalls, 1);
    EXPECT_EQ(worker.constructs, 0) << "the construct method is not called beside the function";
    // Bystander has no registered method, so this call can only come from its baked function.
    EXPECT_EQ(bystanderCalls, 1);
}

TEST_F(BakedInjectionTest, WithBakedDataOffStoredFunctionsAreNeverCalled) {
    // Turns off the use of baked data through the settings. The functions baked below are still
    // stored, so the test shows that they are ignored rather than absent.
    DITests::OpenContentWithSettings(engine(), R"("_useBakedData": false)");
    Tool& tool = Engine::SceneObject::Create("Tool").AddComponent<Tool>();
    DITests::MakeStockedRoot("Root", {&tool});
    int workerCalls = 0;
    int bystanderCalls = 0;
    BakedInjection::Bake(Engine::TypeOf<Worker>(), Counting(workerCalls));
    BakedInjection::Bake(Engine::TypeOf<Bystander>(), Counting(bystanderCalls));
    // ADD_FAILURE records a failure without ending the test, so a wrong call is reported even if
    // the checks below pass.
    BakedInjection::Bake(Engine::TypeOf<Assembly>(), [](const PocoResolutionFunction&) -> std::unique_ptr<Engine::Object> {
        ADD_FAILURE() << "the baked instantiation ran";
        return nullptr;
    });
    Engine::SceneObject& holder = MakeHolder();
    Worker& worker = holder.AddComponent<Worker>();
    holder.AddComponent<Bystander>();

    MakeResolved(holder);

    EXPECT_EQ(workerCalls, 0);
    EXPECT_EQ(bystanderCalls, 0);
    // The counterpart of the previous test: with the same kind of setup, the registered method now
    // runs once and receives the tool from the root.
    EXPECT_EQ(worker.constructs, 1);
    EXPECT_EQ(worker.tool.get(), &tool);
    // The root holds only the tool, so resolving the Part parameter of the constructor fails. The
    // baked function above asks for no dependency and would not raise this error.
    EXPECT_THROW(Di::Create<Assembly>(), DependencyNotRegisteredException) << "the constructor path ran";
}

TEST_F(BakedInjectionTest, ABakedInstantiationTakesItsArgumentsFromTheRootsAndFailsLikeTheConstructorPath) {
    BakedInjection::Bake(Engine::TypeOf<Assembly>(), Baker::InstantiationFunctionFor(Engine::TypeOf<Assembly>()));
    // Caught by hand because the exact message matters: it names the registered type of the
    // missing parameter, not Assembly. FAIL covers the case where nothing is thrown.
    try {
        Di::Create<Assembly>();
        FAIL() << "no root provides a part";
    } catch (const DependencyNotRegisteredException& error) {
        EXPECT_STREQ(error.what(), "Dependency of type DITests.Baking.Part is not registered.");
    }

    // Declared before the assembly and so destroyed after it, which keeps the raw pointer inside
    // the assembly valid.
    Part part;
    DITests::MakeStockedRoot("Root", {&part});
    std::unique_ptr<Assembly> assembly = Di::Create<Assembly>();
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(assembly->part, &part);
}
