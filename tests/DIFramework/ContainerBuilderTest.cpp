/*
 * Tests the builder that collects types and ready objects, sorts them so that dependencies come
 * before their users, and hands out or creates the object at an index. Whether one entry depends
 * on another is read from the parameters of registered constructors, so most cases here are small
 * classes that differ only in their constructor. The sort tests compare the list of types before
 * and after, and the creation test follows a resolved argument into the new object and its
 * ownership out of the builder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/ContainerBuilder.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace DITests::BuilderCases {

class A : public Engine::Object {};
class B : public Engine::Object {};
class C : public Engine::Object {
public:
    explicit C(A* a) : a(a) {}
    A* a;
};
class IPort {
public:
    virtual ~IPort() = default;
    virtual int Number() const = 0;
};
// Fits an IPort parameter only through the interface, which makes it the test for dependencies
// that are not an exact type match.
class Port : public Engine::Object, public IPort {
public:
    int Number() const override { return 80; }
};
class UsesPort : public Engine::Object {
public:
    explicit UsesPort(IPort*) {}
};
// Needs an object of its own type.
class Ouroboros : public Engine::Object {
public:
    // The parameter makes the class depend on itself, the shortest possible loop.
    explicit Ouroboros(Ouroboros*) {}
};

}  // namespace DITests::BuilderCases

using namespace DITests::BuilderCases;
using Kestrow::DIFramework::ContainerBuilder;
using Dependency = Kestrow::DIFramework::ContainerBuilder::Dependency;

ENGINE_REGISTER_TYPE(A, "DITests.Builder.A").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(B, "DITests.Builder.B").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(C, "DITests.Builder.C").Base<Engine::Object>().Constructor<A*>();
ENGINE_REGISTER_TYPE(IPort, "DITests.Builder.IPort");
ENGINE_REGISTER_TYPE(Port, "DITests.Builder.Port").Base<Engine::Object>().Interface<IPort>();
ENGINE_REGISTER_TYPE(UsesPort, "DITests.Builder.UsesPort").Base<Engine::Object>().Constructor<IPort*>();
ENGINE_REGISTER_TYPE(Ouroboros, "DITests.Builder.Ouroboros").Base<Engine::Object>().Constructor<Ouroboros*>();

namespace {

// The builder insists on a resolution function, but sorting succeeds with this one, which never
// supplies an object.
bool ResolveNothing(const Engine::Type&, Engine::Object*& object) {
    object = nullptr;
    return false;
}

// Reduces the entries to types in their current order. An entry registered as an object counts
// under its concrete type, so both kinds can be compared in one list.
std::vector<const Engine::Type*> Order(const ContainerBuilder& builder) {
    std::vector<const Engine::Type*> types;
    for (const Dependency& dependency : builder.Dependencies()) types.push_back(dependency.GetTypeOrObjectType());
    return types;
}

// The question is always whether type1 needs type2, so swapping the two can change the answer.
struct DependsOnCase {
    const char* name;
    const Engine::Type* type1;
    const Engine::Type* type2;
    bool dependsOn;
};

class DependsOnCases : public testing::TestWithParam<DependsOnCase> {};

}  // namespace

TEST_P(DependsOnCases, ATypeDependsOnWhatFitsAParameterOfItsInjectableConstructor) {
    const DependsOnCase& dependsOnCase = GetParam();
    EXPECT_EQ(Dependency::DependsOn(*dependsOnCase.type1, *dependsOnCase.type2), dependsOnCase.dependsOn);
}

// C takes an A*, so C depends on A but not the reverse. UsesPort takes an IPort*, and Port fits
// because it is registered with that interface. Ouroboros fits its own parameter and so depends on
// itself.
INSTANTIATE_TEST_SUITE_P(
    Types, DependsOnCases,
    testing::Values(DependsOnCase{"ParameterType", &Engine::TypeOf<C>(), &Engine::TypeOf<A>(), true},
                    DependsOnCase{"NotTheOtherWay", &Engine::TypeOf<A>(), &Engine::TypeOf<C>(), false},
                    DependsOnCase{"Unrelated", &Engine::TypeOf<C>(), &Engine::TypeOf<B>(), false},
                    DependsOnCase{"ImplementsTheParameter", &Engine::TypeOf<UsesPort>(), &Engine::TypeOf<Port>(), true},
                    DependsOnCase{"Itself", &Engine::TypeOf<Ouroboros>(), &Engine::TypeOf<Ouroboros>(), true},
                    DependsOnCase{"NoInjectableConstructor", &Engine::TypeOf<Engine::ScriptedComponent>(),
                                  &Engine::TypeOf<A>(), false}),
    [](const testing::TestParamInfo<DependsOnCase>& info) { return std::string(info.param.name); });

TEST(ContainerBuilder, SortsTheWorkedExampleIntoBThenAThenC) {
    ContainerBuilder builder(ResolveNothing);
    builder.Register<A>().Register<B>().Register<C>();
    ASSERT_EQ(builder.DependenciesCount(), 3);

    ASSERT_TRUE(builder.TrySortTopologically(false));
    // The only constraint is that A comes before C, so A, B, C and A, C, B would be valid too. The
    // test fixes the exact result, and a change to the sort that merely reorders unrelated types
    // will fail here.
    EXPECT_THAT(Order(builder),
                testing::ElementsAre(&Engine::TypeOf<B>(), &Engine::TypeOf<A>(), &Engine::TypeOf<C>()));
}

TEST(ContainerBuilder, AnObjectRegistrationDependsLikeItsConcreteType) {
    Port port;
    ContainerBuilder builder(ResolveNothing);
    // Registered in the wrong order on purpose: the user comes first and the sort has to move the
    // port ahead of it.
    builder.Register<UsesPort>().Register(&port);

    ASSERT_TRUE(builder.TrySortTopologically(false));
    EXPECT_THAT(Order(builder), testing::ElementsAre(&Engine::TypeOf<Port>(), &Engine::TypeOf<UsesPort>()));
    // The entry still carries the registered object after being moved, not just its type.
    EXPECT_EQ(builder.Dependencies()[0].object(), &port);
}

TEST(ContainerBuilder, ADryRunKeepsTheOrder) {
    ContainerBuilder builder(ResolveNothing);
    builder.Register<A>().Register<B>();
    // Passing true only asks whether sorting is possible, so the entries must stay as registered.
    ASSERT_TRUE(builder.TrySortTopologically(true));
    EXPECT_THAT(Order(builder), testing::ElementsAre(&Engine::TypeOf<A>(), &Engine::TypeOf<B>()));
}

TEST(ContainerBuilder, ALoopFailsTheSortAndKeepsTheOrder) {
    ContainerBuilder builder(ResolveNothing);
    // The looping type sits between two harmless ones, so a sort that gave up halfway could leave
    // A or B moved. The expected list shows that failure changes nothing.
    builder.Register<A>().Register<Ouroboros>().Register<B>();
    EXPECT_FALSE(builder.TrySortTopologically(false));
    EXPECT_THAT(Order(builder), testing::ElementsAre(&Engine::TypeOf<A>(), &Engine::TypeOf<Ouroboros>(),
                                                     &Engine::TypeOf<B>()));
}

TEST(ContainerBuilder, AnEmptyBuilderSorts) {
    ContainerBuilder builder(ResolveNothing);
    EXPECT_TRUE(builder.TrySortTopologically(false));
    EXPECT_EQ(builder.DependenciesCount(), 0);
}

TEST(ContainerBuilder, GetOrCreateObjectHandsOutObjectsAndCreatesTypesAnewEachTime) {
    A a;
    // Knows only A and compares types by address. It supplies the argument when the builder
    // creates a C.
    auto resolve = [&](const Engine::Type& type, Engine::Object*& object) {
        object = &type == &Engine::TypeOf<A>() ? &a : nullptr;
        return object != nullptr;
    };
    ContainerBuilder builder(resolve);
    builder.Register(&a).Register<C>();

    EXPECT_EQ(builder.GetOrCreateObject(0), &a);
    // Index 1 was registered as a type, so two calls must construct two separate objects, while
    // index 0 returns the registered one.
    Engine::Object* first = builder.GetOrCreateObject(1);
    Engine::Object* second = builder.GetOrCreateObject(1);
    EXPECT_NE(first, second);
    ASSERT_NE(dynamic_cast<C*>(first), nullptr);
    EXPECT_EQ(dynamic_cast<C*>(first)->a, &a);

    std::vector<std::unique_ptr<Engine::Object>> owner;
    builder.MoveCreatedObjectsTo(owner);
    // Two created objects, not three: the registered A lives on the stack and must never end up in
    // an owning list. The created ones arrive in order of creation.
    ASSERT_EQ(owner.size(), 2u);
    EXPECT_EQ(owner[0].get(), first);
}

TEST(ContainerBuilder, BadArgumentsAreRejected) {
    EXPECT_THAT([] { ContainerBuilder builder(nullptr); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("Value cannot be null. (Parameter 'resolutionFunction')")));
    ContainerBuilder builder(ResolveNothing);
    EXPECT_THAT([&] { builder.Register(nullptr); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Value cannot be null. (Parameter 'obj')")));
    builder.Register<A>();
    // With one registration the only valid index is 0, so -1 and 1 test both sides of the range.
    EXPECT_THAT([&] { builder.GetOrCreateObject(-1); },
                testing::ThrowsMessage<std::out_of_range>(
                    testing::StrEq("Index was out of range. (Parameter 'index') Actual value was -1.")));
    EXPECT_THROW(builder.GetOrCreateObject(1), std::out_of_range);
}

TEST(ContainerBuilderDependency, ValuesAreEqualWhenBothFieldsAre) {
    A a;
    // Has the same type as a but another address, so the inequality below shows that the object
    // itself counts, not just its type.
    A other;
    EXPECT_EQ(Dependency(&a), Dependency(&a));
    // Equal values must hash alike, or lookups in unordered containers would miss them.
    EXPECT_EQ(std::hash<Dependency>()(Dependency(&a)), std::hash<Dependency>()(Dependency(&a)));
    EXPECT_NE(Dependency(&a), Dependency(&other));
    EXPECT_EQ(Dependency(Engine::TypeOf<A>()), Dependency(Engine::TypeOf<A>()));
    EXPECT_NE(Dependency(Engine::TypeOf<A>()), Dependency(Engine::TypeOf<B>()));
    EXPECT_EQ(Dependency(&a).GetTypeOrObjectType(), &Engine::TypeOf<A>());
    EXPECT_EQ(Dependency(Engine::TypeOf<B>()).GetTypeOrObjectType(), &Engine::TypeOf<B>());
}
