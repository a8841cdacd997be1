/*
 * Checks how a container built from a compose callback sorts, creates and looks up its
 * registrations. A test typically hands the constructor a lambda that registers types or ready
 * objects with a ContainerBuilder, then asks for objects through the Resolve and All helpers. The
 * first lookup triggers sorting, creation and registration, so loops, duplicates and missing
 * constructor arguments surface there; later lookups work with whatever was registered by then.
 * The created vector, filled by the constructors of A, B and C, is shared by the tests and shows
 * which objects were built and in what order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/ContainerBuilder.h"
#include "DIFramework/Containers/ConfigurableDependencyContainer.h"
#include "DIFramework/Containers/IgnoreByContainer.h"
#include "DIFramework/Exceptions/DependencyAlreadyRegistered.h"
#include "DIFramework/Exceptions/DependencyLoopException.h"
#include "DIFramework/Exceptions/DependencyNotRegisteredException.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::ConfigurableCases {

// The order in which registered types were created.
std::vector<std::string> created;

class A : public Engine::Object {
public:
    A() { created.push_back("A"); }
};
class B : public Engine::Object {
public:
    B() { created.push_back("B"); }
};
class C : public Engine::Object {
public:
    // The received pointer is kept so that a test can compare it with the A the container itself
    // hands out.
    explicit C(A* a) : a(a) { created.push_back("C"); }
    A* a;
};
class IChannel {
public:
    virtual ~IChannel() = default;
    virtual int Id() const = 0;
};
class X : public Engine::Object, public IChannel {
public:
    int Id() const override { return 1; }
};
class Y : public Engine::Object, public IChannel {
public:
    int Id() const override { return 2; }
};
class Ouroboros : public Engine::Object {
public:
    // Asking for its own type makes the smallest possible loop: one type that depends on itself.
    explicit Ouroboros(Ouroboros*) {}
};
// Needs a D that nobody registers.
class D : public Engine::Object {};
class NeedsD : public Engine::Object {
public:
    explicit NeedsD(D*) {}
};
class Hidden : public Engine::ScriptedComponent {};

}  // namespace DITests::ConfigurableCases

using namespace DITests::ConfigurableCases;
using Kestrow::DIFramework::ContainerBuilder;
using Kestrow::DIFramework::Containers::ConfigurableDependencyContainer;
using Kestrow::DIFramework::Containers::IgnoreByContainer;
using namespace Kestrow::DIFramework::Exceptions;

// The names given here matter to the tests, because exception messages quote them. Constructor
// lists the parameter types the container has to supply, and Interface is what lets X and Y be
// found as IChannel.
ENGINE_REGISTER_TYPE(A, "DITests.Configurable.A").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(B, "DITests.Configurable.B").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(C, "DITests.Configurable.C").Base<Engine::Object>().Constructor<A*>();
ENGINE_REGISTER_TYPE(IChannel, "DITests.Configurable.IChannel");
ENGINE_REGISTER_TYPE(X, "DITests.Configurable.X").Base<Engine::Object>().Interface<IChannel>();
ENGINE_REGISTER_TYPE(Y, "DITests.Configurable.Y").Base<Engine::Object>().Interface<IChannel>();
ENGINE_REGISTER_TYPE(Ouroboros, "DITests.Configurable.Ouroboros").Base<Engine::Object>().Constructor<Ouroboros*>();
ENGINE_REGISTER_TYPE(D, "DITests.Configurable.D").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(NeedsD, "DITests.Configurable.NeedsD").Base<Engine::Object>().Constructor<D*>();
ENGINE_REGISTER_TYPE(Hidden, "DITests.Configurable.Hidden").Base<Engine::ScriptedComponent>();

namespace {

class ConfigurableContainer : public testing::Test {
protected:
    // The vector outlives a single test, while the fixture is constructed anew for each one, so
    // clearing here keeps earlier creations out of the order checks.
    ConfigurableContainer() { created.clear(); }

    template <class T>
    static T* Resolve(ConfigurableDependencyContainer& container) {
        Engine::Object* found = nullptr;
        if (!container.TryResolve(Engine::TypeOf<T>(), found)) return nullptr;
        // IChannel does not derive from Engine::Object, so a plain static_cast from found would
        // not compile for it. The reflected type does the conversion to the requested base.
        return static_cast<T*>(Engine::TypeOf<T>().Cast(found));
    }

    static std::vector<Engine::Object*> All(ConfigurableDependencyContainer& container) {
        std::vector<Engine::Object*> objects;
        container.GetAllRegisteredObjects(objects);
        return objects;
    }
};

}  // namespace

TEST_F(ConfigurableContainer, WithNothingComposedEveryLookupFailsQuietly) {
    ConfigurableDependencyContainer container([](ContainerBuilder&) {});
    EXPECT_EQ(Resolve<A>(container), nullptr);
    EXPECT_TRUE(All(container).empty());
    EXPECT_FALSE(container.HasLoops());
}

TEST_F(ConfigurableContainer, CreatesTheWorkedExampleInSortedOrderWithArgumentsFromItself) {
    ConfigurableDependencyContainer container([](ContainerBuilder& builder) {
        builder.Register<A>().Register<B>().Register<C>();
    });

    C* c = Resolve<C>(container);
    ASSERT_NE(c, nullptr);
    // A and B depend on nothing and come out in the reverse of their registration. C needs A and
    // so has to follow it. Registering A, B, C therefore creates B, A, C.
    EXPECT_THAT(created, testing::ElementsAre("B", "A", "C"));
    EXPECT_EQ(c->a, Resolve<A>(container));
    std::vector<Engine::Object*> all = All(container);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], Resolve<B>(container));
    EXPECT_EQ(all[2], c);
}

TEST_F(ConfigurableContainer, ComposesAndCreatesOnlyOnce) {
    int composed = 0;
    ConfigurableDependencyContainer container([&](ContainerBuilder& builder) {
        ++composed;
        builder.Register<A>();
    });
    A* first = Resolve<A>(container);
    EXPECT_EQ(Resolve<A>(container), first);
    All(container);
    // Three calls reached the container by now, two lookups and one listing, yet the callback ran
    // once and one A was built.
    EXPECT_EQ(composed, 1);
    EXPECT_THAT(created, testing::ElementsAre("A"));
}

TEST_F(ConfigurableContainer, OfTwoIndependentRegistrationsTheLaterIsRegisteredFirst) {
    X x;
    Y y;
    ConfigurableDependencyContainer container([&](ContainerBuilder& builder) { builder.Register(&x).Register(&y); });
    // Both objects offer IChannel, and the second offer does not raise: the interface stays with
    // the one registered first. Sorting reverses x, y into y, x, so y wins.
    EXPECT_EQ(Resolve<IChannel>(container), static_cast<IChannel*>(&y));
}

TEST_F(ConfigurableContainer, ALoopRaisesOnceAtTheFirstLookupAndLeavesNothingRegistered) {
    // A has no part in the loop. It is registered too so that the empty created vector at the end
    // proves the loop is detected before anything is built.
    ConfigurableDependencyContainer container([](ContainerBuilder& builder) {
        builder.Register<A>().Register<Ouroboros>();
    });
    EXPECT_TRUE(container.HasLoops());

    EXPECT_THAT([&] { Resolve<A>(container); },
                testing::ThrowsMessage<DependencyLoopException>(testing::StrEq("Dependency graph has a loop.")));
    // The same lookup that has just thrown now fails quietly: the failed start is not repeated,
    // and the container stays empty.
    EXPECT_EQ(Resolve<A>(container), nullptr);
    EXPECT_TRUE(All(container).empty());
    EXPECT_TRUE(container.HasLoops());
    EXPECT_TRUE(created.empty());
}

TEST_F(ConfigurableContainer, ASecondObjectOfAConcreteTypeRaisesAndKeepsWhatCameBefore) {
    X first;
    X second;
    B b;
    // Sorted: b, second, first; so `second` is registered first.
    ConfigurableDependencyContainer container([&](ContainerBuilder& builder) {
        builder.Register(&first).Register(&second).Register(&b);
    });

    try {
        Resolve<X>(container);
        FAIL() << "expected DependencyAlreadyRegistered";
    } catch (const DependencyAlreadyRegistered& error) {
        EXPECT_STREQ(error.what(),
                     "Dependency of type DITests.Configurable.X is already registered: DITests.Configurable.X.");
        // Types are compared by address, so the exception has to refer to the very object that
        // TypeOf returns.
        EXPECT_EQ(&error.Type(), &Engine::TypeOf<X>());
        EXPECT_EQ(error.RegisteredDependency(), &second);
    }
    // The failure does not undo earlier registrations. With the order b, second, first, the first
    // two remain and the object named first is missing from the list.
    EXPECT_EQ(Resolve<X>(container), &second);
    EXPECT_THAT(All(container), testing::ElementsAre(&b, &second));
}

TEST_F(ConfigurableContainer, AConstructorParameterIsLookedUpInThisContainerOnly) {
    ConfigurableDependencyContainer container([](ContainerBuilder& builder) {
        builder.Register<A>().Register<NeedsD>().Register<B>();
    });
    EXPECT_THAT([&] { Resolve<A>(container); },
                testing::ThrowsMessage<DependencyNotRegisteredException>(
                    testing::StrEq("Dependency of type DITests.Configurable.D is not registered.")));
    // Sorted B, NeedsD, A: B made it in before the failure, A did not.
    EXPECT_NE(Resolve<B>(container), nullptr);
    EXPECT_EQ(Resolve<A>(container), nullptr);
}

TEST_F(ConfigurableContainer, ASafeCheckLooksAtRegistrationsWithoutCreatingAnything) {
    int composed = 0;
    ConfigurableDependencyContainer container([&](ContainerBuilder& builder) {
        ++composed;
        builder.Register<X>().Register<C>();
    });
    EXPECT_TRUE(container.CanBeResolvedSafe(Engine::TypeOf<IChannel>()));
    EXPECT_TRUE(container.CanBeResolvedSafe(Engine::TypeOf<C>()));
    EXPECT_FALSE(container.CanBeResolvedSafe(Engine::TypeOf<A>()));
    // Each of the three safe checks ran the callback afresh, because a check keeps no composed
    // result. C passes although its A is missing: registration is what counts here, not whether
    // the arguments can be supplied.
    EXPECT_EQ(composed, 3);
    EXPECT_TRUE(created.empty());
    // The container is still uninitialised: the missing A surfaces only now.
    EXPECT_THROW(Resolve<C>(container), DependencyNotRegisteredException);
}

TEST_F(ConfigurableContainer, AnEmptyComposeCallbackIsAnArgumentError) {
    // The exception comes from the constructor itself, with no lookup needed to bring it out.
    EXPECT_THAT([] { ConfigurableDependencyContainer container(nullptr); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("Value cannot be null. (Parameter 'composeDependencies')")));
}

class ConfigurableContainerWithComponents : public EngineTest {};

TEST_F(ConfigurableContainerWithComponents, AnIgnoredComponentIsSafeToResolveButNeverRegistered) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Hidden");
    object.AddComponent<IgnoreByContainer>();
    Hidden& hidden = object.AddComponent<Hidden>();
    ConfigurableDependencyContainer container([&](ContainerBuilder& builder) { builder.Register(&hidden); });

    EXPECT_TRUE(container.CanBeResolvedSafe(Engine::TypeOf<Hidden>()));
    // Starting from a non-null pointer makes the later null check meaningful: a failed TryResolve
    // has to clear its out parameter.
    Engine::Object* found = &hidden;
    EXPECT_FALSE(container.TryResolve(Engine::TypeOf<Hidden>(), found));
    EXPECT_EQ(found, nullptr);
}
