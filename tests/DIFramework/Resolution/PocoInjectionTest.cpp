/*
 * Checks which constructor PocoInjection accepts for a type and how it builds an object with it.
 * The small types below are registered with different constructor lists, and a parameterized suite
 * compares the selected parameter list with the expected one. The later tests pass callbacks to
 * CreateInstance in place of a container, so they control which dependency is found and can record
 * the order of the questions. Type descriptors are compared by address throughout. One test also
 * uses the argument array pool that Injection shares between calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/Exceptions/DependencyNotRegisteredException.h"
#include "DIFramework/Resolution/Injection.h"
#include "DIFramework/Resolution/PocoInjection.h"
#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace DITests::PocoCases {

class Wheel : public Engine::Object {};
// Does not derive from Engine::Object, so a dependency that arrives as an Engine::Object pointer
// has to be converted before a constructor can take it as an IEngine.
class IEngine {
public:
    virtual ~IEngine() = default;
    virtual int Power() const = 0;
};
// Has two base classes, and its Engine::Object part and IEngine part need not share an address.
// That makes it a real test of the pointer conversion.
class Motor : public Engine::Object, public IEngine {
public:
    int Power() const override { return 90; }
};

// The implicit parameterless constructor only.
class Bell : public Engine::Object {};

class Car : public Engine::Object {
public:
    Car(Wheel* wheel, IEngine* engine) : wheel(wheel), engine(engine) {}
    Wheel* wheel;
    IEngine* engine;
};

// Two constructors whose parameters are all references: none is injectable.
class Ambiguous : public Engine::Object {
public:
    explicit Ambiguous(Wheel*) {}
    Ambiguous(Wheel*, Bell*) {}
};

// The constructor taking a number drops out, leaving one injectable constructor.
class Counted : public Engine::Object {
public:
    Counted(Wheel* wheel, int count) : wheel(wheel), count(count) {}
    explicit Counted(Wheel* wheel) : wheel(wheel) {}
    Wheel* wheel;
    int count = 1;
};

// Has just the implicit constructor, like Bell, yet must be rejected because of its base class.
class Garage : public Engine::ConfigurationAsset {};

}  // namespace DITests::PocoCases

using namespace DITests::PocoCases;
using Kestrow::DIFramework::Exceptions::DependencyNotRegisteredException;
using Kestrow::DIFramework::Resolution::Injection;
using Kestrow::DIFramework::Resolution::PocoInjection;

ENGINE_REGISTER_TYPE(Wheel, "DITests.Poco.Wheel").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(IEngine, "DITests.Poco.IEngine");
ENGINE_REGISTER_TYPE(Motor, "DITests.Poco.Motor").Base<Engine::Object>().Interface<IEngine>();
ENGINE_REGISTER_TYPE(Bell, "DITests.Poco.Bell").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(Car, "DITests.Poco.Car").Base<Engine::Object>().Constructor<Wheel*, IEngine*>();
ENGINE_REGISTER_TYPE(Ambiguous, "DITests.Poco.Ambiguous")
    .Base<Engine::Object>()
    .Constructor<Wheel*>()
    .Constructor<Wheel*, Bell*>();
ENGINE_REGISTER_TYPE(Counted, "DITests.Poco.Counted")
    .Base<Engine::Object>()
    .Constructor<Wheel*, int>()
    .Constructor<Wheel*>();
ENGINE_REGISTER_TYPE(Garage, "DITests.Poco.Garage").Base<Engine::ConfigurationAsset>();

namespace {

// Reduces parameters to the addresses of their type descriptors, in declaration order, so that two
// lists can be compared with plain vector equality.
std::vector<const Engine::Type*> TypesOf(const std::vector<Engine::ParameterInfo>& parameters) {
    std::vector<const Engine::Type*> types;
    for (const auto& parameter : parameters) types.push_back(&parameter.ParameterType());
    return types;
}

// The parameters member is compared only when injectable is true; the rejected cases leave it
// empty.
struct ConstructorCase {
    const char* name;
    const Engine::Type* type;
    bool injectable;
    std::vector<const Engine::Type*> parameters;
};

class InjectableConstructorCases : public testing::TestWithParam<ConstructorCase> {};

}  // namespace

TEST_P(InjectableConstructorCases, ExactlyOneConstructorWithInjectableParametersIsTheInjectableOne) {
    const ConstructorCase& constructorCase = GetParam();
    // Starts as null so that a rejected type can be shown to leave no parameter list behind.
    const std::vector<Engine::ParameterInfo>* parameters = nullptr;
    EXPECT_EQ(PocoInjection::TryGetInjectableConstructorParameters(*constructorCase.type, parameters),
              constructorCase.injectable);
    EXPECT_EQ(PocoInjection::IsInjectable(*constructorCase.type), constructorCase.injectable);
    if (constructorCase.injectable) {
        // Must be a fatal check, because the next line dereferences the pointer.
        ASSERT_NE(parameters, nullptr);
        EXPECT_EQ(TypesOf(*parameters), constructorCase.parameters);
    } else {
        EXPECT_EQ(parameters, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, InjectableConstructorCases,
    testing::Values(
        ConstructorCase{"Parameterless", &Engine::TypeOf<Bell>(), true, {}},
        ConstructorCase{"References", &Engine::TypeOf<Car>(), true,
                        {&Engine::TypeOf<Wheel>(), &Engine::TypeOf<IEngine>()}},
        ConstructorCase{"TwoInjectable", &Engine::TypeOf<Ambiguous>(), false, {}},
        ConstructorCase{"OneTakesANumber", &Engine::TypeOf<Counted>(), true, {&Engine::TypeOf<Wheel>()}},
        ConstructorCase{"EngineObject", &Engine::TypeOf<Garage>(), false, {}}),
    [](const testing::TestParamInfo<ConstructorCase>& info) { return std::string(info.param.name); });

TEST(PocoInjection, PlainObjectsAreThoseThatAreNotEngineObjects) {
    EXPECT_TRUE(PocoInjection::IsPoco(Engine::TypeOf<Car>()));
    // An interface outside the Engine::Object hierarchy still counts as plain: what matters is not
    // being an engine object, rather than having a certain base.
    EXPECT_TRUE(PocoInjection::IsPoco(Engine::TypeOf<IEngine>()));
    EXPECT_FALSE(PocoInjection::IsPoco(Engine::TypeOf<Garage>()));
    EXPECT_FALSE(PocoInjection::IsPoco(Engine::TypeOf<Engine::ScriptedComponent>()));
}

TEST(PocoInjection, CreatesAnInstanceWithEveryArgumentLookedUpByParameterType) {
    Wheel wheel;
    Motor motor;
    std::vector<const Engine::Type*> asked;
    // Reports success for every type, which is enough here because Car asks for just the two types
    // handled. The Motor is handed over as an Engine::Object pointer, so reaching its IEngine part
    // is left to CreateInstance.
    auto resolve = [&](const Engine::Type& type, Engine::Object*& object) {
        asked.push_back(&type);
        if (&type == &Engine::TypeOf<Wheel>()) object = &wheel;
        if (&type == &Engine::TypeOf<IEngine>()) object = &motor;
        return true;
    };

    std::unique_ptr<Engine::Object> created = PocoInjection::CreateInstance(Engine::TypeOf<Car>(), resolve);

    auto* car = dynamic_cast<Car*>(created.get());
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->wheel, &wheel);
    EXPECT_EQ(car->engine, static_cast<IEngine*>(&motor));
    // One question per parameter, in the order in which the constructor declares them.
    EXPECT_THAT(asked, testing::ElementsAre(&Engine::TypeOf<Wheel>(), &Engine::TypeOf<IEngine>()));
}

TEST(PocoInjection, AParameterNobodySuppliesNamesItsTypeAndReturnsTheArgumentArray) {
    Wheel wheel;
    // Puts an array for two arguments, the number Car's constructor takes, into the pool.
    // CreateInstance can then rent this very array, and its address tells whether it came back.
    Injection::ArgumentsArray* warm = Injection::RentArgumentsArray(2);
    Injection::ReturnArgumentsArray(warm);
    auto onlyWheels = [&](const Engine::Type& type, Engine::Object*& object) {
        object = &type == &Engine::TypeOf<Wheel>() ? &wheel : nullptr;
        return object != nullptr;
    };

    // The exception is caught by hand because both its text and its Type() are inspected.
    try {
        PocoInjection::CreateInstance(Engine::TypeOf<Car>(), onlyWheels);
        FAIL() << "expected DependencyNotRegisteredException";
    } catch (const DependencyNotRegisteredException& error) {
        EXPECT_STREQ(error.what(), "Dependency of type DITests.Poco.IEngine is not registered.");
        EXPECT_EQ(&error.Type(), &Engine::TypeOf<IEngine>());
    }

    Injection::ArgumentsArray* again = Injection::RentArgumentsArray(2);
    // The same address means the array was returned although the call threw. The Wheel had already
    // been found when IEngine failed, so the null check on the elements also proves that a partly
    // filled array is cleared.
    EXPECT_EQ(again, warm);
    EXPECT_THAT(*again, testing::Each(nullptr));
    Injection::ReturnArgumentsArray(again);
}

TEST(PocoInjection, CreatingATypeWithoutAnInjectableConstructorIsAnArgumentError) {
    auto nothing = [](const Engine::Type&, Engine::Object*&) { return false; };
    // The callback refuses everything, so a lookup would end in DependencyNotRegisteredException.
    // Getting invalid_argument shows that the constructor is checked first.
    EXPECT_THAT([&] { PocoInjection::CreateInstance(Engine::TypeOf<Ambiguous>(), nothing); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("Type DITests.Poco.Ambiguous does not have an injectable constructor.")));
    // Bell needs no arguments, so the callback would have nothing to supply, but an empty one is
    // rejected all the same.
    EXPECT_THAT([] { PocoInjection::CreateInstance(Engine::TypeOf<Bell>(), {}); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("Value cannot be null. (Parameter 'resolutionFunction')")));
}
