// Resolution passes of the Resolver, run on the generic path and on the baked
// path with the same expectations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DIFramework/Baking/BakedInjection.h"
#include "DIFramework/Baking/Baker.h"
#include "DIFramework/Di.h"
#include "DIFramework/Exceptions/DependencyNotResolvedException.h"
#include "DIFramework/Exceptions/NotInjectableException.h"
#include "DIFramework/Resolution/ResolverPool.h"
#include "DIFramework/Resolver.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "StockContainer.h"
#include "Support/EngineTest.h"

namespace DITests::PassCases {

// A log shared by the Construct methods below, which makes call order visible across components.
// It is created on first use and lives until the process ends, so the fixture has to empty it
// before each test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Manager : public Engine::ScriptedComponent {};
class Bin : public Engine::ScriptedComponent {};
class Tool : public Engine::ScriptedComponent {};
// No test creates one, so a Construct method that asks for it cannot be satisfied.
class Missing : public Engine::ScriptedComponent {};
class Config : public Engine::ConfigurationAsset {};

// Counts its injections, so a test can tell a skipped component (0) from one injected once or
// twice.
class ManagerUser : public Engine::ScriptedComponent {
public:
    void Construct(Manager* received) {
        manager = received;
        ++constructs;
    }
    // Captures the state at the moment of waking; looking at the count after activation could not
    // show which came first.
    void Awake() override { injectedBeforeAwake = constructs > 0; }

    Engine::Ref<Manager> manager;
    int constructs = 0;
    bool injectedBeforeAwake = false;
};

// Hides the manager it receives, so that only the pass cache can hand it out again.
class HidingUser : public Engine::ScriptedComponent {
public:
    void Construct(Manager* received) {
        manager = received;
        received->sceneObject().SetActive(false);
    }
    Engine::Ref<Manager> manager;
};

class ToolUser : public Engine::ScriptedComponent {
public:
    void Construct(Tool* received) { tool = received; }
    Engine::Ref<Tool> tool;
};

class BaseUser : public Engine::ScriptedComponent {
public:
    void Construct(Config* received) {
        Journal().push_back("BaseUser.Construct");
        config = received;
    }
    Engine::Ref<Config> config;
};

class DerivedUser : public BaseUser {
public:
    // Hides BaseUser::Construct instead of overriding it, since the parameters differ. Both
    // methods have to be called separately, each with its own arguments, for the component to be
    // complete.
    void Construct(Bin* receivedBin, Manager* receivedManager) {
        Journal().push_back("DerivedUser.Construct");
        bin = receivedBin;
        manager = receivedManager;
    }
    Engine::Ref<Bin> bin;
    Engine::Ref<Manager> manager;
};

class FailingBase : public Engine::ScriptedComponent {
public:
    // The entry is written only if a Missing was supplied, so its absence from the journal shows
    // that the pass stopped before this call.
    void Construct(Missing*) { Journal().push_back("FailingBase.Construct"); }
};

// Its own method can be satisfied with a Tool while the inherited one cannot. The failure
// therefore comes halfway through a single component, after one Construct has already run.
class FailingUser : public FailingBase {
public:
    void Construct(Tool*) { Journal().push_back("FailingUser.Construct"); }
};

class CountingUser : public Engine::ScriptedComponent {
public:
    // The Manager could be found, but the int cannot be injected, which makes the whole method
    // unusable.
    void Construct(Manager*, int) { Journal().push_back("CountingUser.Construct"); }
};

// An interface with a method that has a body: it is an interface because it
// is registered as one, not because all its methods are pure.
class ISpeaker {
public:
    virtual ~ISpeaker() = default;
    virtual int Volume() const { return 1; }
};

class Speaker : public Engine::ScriptedComponent, public ISpeaker {};

class SpeakerUser : public Engine::ScriptedComponent {
public:
    void Construct(ISpeaker* received) { speaker = received; }
    ISpeaker* speaker = nullptr;
};

}  // namespace DITests::PassCases

using namespace DITests::PassCases;
using DITests::MakeStockedRoot;
using DITests::StockContainer;
using Kestrow::DIFramework::DependencySource;
using Kestrow::DIFramework::DependencySources;
using Kestrow::DIFramework::Di;
using Kestrow::DIFramework::Resolver;
using Kestrow::DIFramework::Baking::BakedInjection;
using Kestrow::DIFramework::Baking::Baker;
using Kestrow::DIFramework::Exceptions::DependencyNotResolvedException;
using Kestrow::DIFramework::Exceptions::NotInjectableException;
using Kestrow::DIFramework::Resolution::ResolverPool;

// The names share the prefix "DITests.Pass.", which the fixture passes to the Baker. A type added
// to these tests needs the same prefix to take part in the baked runs.
ENGINE_REGISTER_TYPE(Manager, "DITests.Pass.Manager").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Bin, "DITests.Pass.Bin").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Tool, "DITests.Pass.Tool").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Missing, "DITests.Pass.Missing").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Config, "DITests.Pass.Config").Base<Engine::ConfigurationAsset>();
ENGINE_REGISTER_TYPE(ManagerUser, "DITests.Pass.ManagerUser")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &ManagerUser::Construct);
ENGINE_REGISTER_TYPE(HidingUser, "DITests.Pass.HidingUser")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &HidingUser::Construct);
ENGINE_REGISTER_TYPE(ToolUser, "DITests.Pass.ToolUser")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &ToolUser::Construct);
ENGINE_REGISTER_TYPE(BaseUser, "DITests.Pass.BaseUser")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &BaseUser::Construct);
// Lists just the method declared here; the inherited Construct is reached through the registration
// of BaseUser.
ENGINE_REGISTER_TYPE(DerivedUser, "DITests.Pass.DerivedUser").Base<BaseUser>().Method("Construct", &DerivedUser::Construct);
ENGINE_REGISTER_TYPE(FailingBase, "DITests.Pass.FailingBase")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &FailingBase::Construct);
ENGINE_REGISTER_TYPE(FailingUser, "DITests.Pass.FailingUser").Base<FailingBase>().Method("Construct", &FailingUser::Construct);
ENGINE_REGISTER_TYPE(CountingUser, "DITests.Pass.CountingUser")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &CountingUser::Construct);

ENGINE_REGISTER_TYPE(ISpeaker, "DITests.Pass.ISpeaker");
ENGINE_REGISTER_TYPE(Speaker, "DITests.Pass.Speaker").Base<Engine::ScriptedComponent>().Interface<ISpeaker>();
ENGINE_REGISTER_TYPE(SpeakerUser, "DITests.Pass.SpeakerUser")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &SpeakerUser::Construct);

namespace {

enum class InjectionPath { Generic, Baked };

// Runs each test once per injection path. Baked injections and the journal are global state, so
// the constructor resets both before it prepares the path under test.
class ResolutionPass : public EngineTest, public testing::WithParamInterface<InjectionPath> {
protected:
    ResolutionPass() {
        Journal().clear();
        // Needed for the generic runs too: a type left baked by an earlier test would take them
        // off the generic path.
        BakedInjection::Clear();
        if (GetParam() == InjectionPath::Baked) {
            Baker::BakeRegisteredTypes("DITests.Pass.");
            // Guards against a baked run that silently uses the generic path, where all
            // expectations would hold as well and nothing would be tested.
            EXPECT_TRUE(BakedInjection::IsInjectionBaked(Engine::TypeOf<DerivedUser>()));
        }
    }
    // Keeps baked types from leaking into tests that use other fixtures.
    ~ResolutionPass() override { BakedInjection::Clear(); }

    // An inactive object with a resolver: build its subtree, then activate it.
    static Engine::SceneObject& MakeResolverObject(const std::string& name,
                                                   DependencySource sources = DependencySources::All,
                                                   Engine::Transform* parent = nullptr) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name, parent);
        // Has to happen before the Resolver is added. On an active object the pass could run at
        // once, before the caller has built the subtree or changed the settings.
        object.SetActive(false);
        object.AddComponent<Resolver>().SetDependencySource(sources);
        return object;
    }

    // Creates the manager on a scene object of its own, outside the subtree of any resolver, so a
    // pass can reach it only through a root that stocks it.
    static Manager& MakeManager(const std::string& name = "Manager") {
        return Engine::SceneObject::Create(name).AddComponent<Manager>();
    }
};

}  // namespace

// Each dependency has a different home: the Bin on the resolver's own object, the Manager on a
// child and the Config in a root. One pass has to combine all three sources.
TEST_P(ResolutionPass, CallsEveryConstructMethodOwnFirstEachWithItsOwnArguments) {
    Config& config = engine().CreateAsset<Config>("Config");
    MakeStockedRoot("Root", {&config});
    Engine::SceneObject& holder = MakeResolverObject("H");
    Bin& bin = holder.AddComponent<Bin>();
    Manager& manager = holder.CreateChild("Manager").AddComponent<Manager>();
    DerivedUser& user = holder.CreateChild("User").AddComponent<DerivedUser>();

    holder.SetActive(true);

    // The most derived method runs first, then the one inherited from BaseUser, so a derived
    // Construct cannot rely on the base class having its dependencies yet.
    EXPECT_THAT(Journal(), testing::ElementsAre("DerivedUser.Construct", "BaseUser.Construct"));
    EXPECT_EQ(user.bin.get(), &bin);
    EXPECT_EQ(user.manager.get(), &manager);
    EXPECT_EQ(user.config.get(), &config);
}

TEST_P(ResolutionPass, ComponentsAreInjectedBeforeTheyWakeAndTheResolverThenRemovesItself) {
    Manager& manager = MakeManager();
    MakeStockedRoot("Root", {&manager});
    Engine::SceneObject& leaving = MakeResolverObject("Leaving");
    ManagerUser& user = leaving.CreateChild("User").AddComponent<ManagerUser>();
    Engine::SceneObject& staying = MakeResolverObject("Staying");
    // Set before activation, because the pass starts when the object becomes active. The other
    // resolver keeps the default and is expected to go.
    staying.GetComponent<Resolver>()->SetDestroyWhenFinished(false);
    staying.CreateChild("User").AddComponent<ManagerUser>();

    leaving.SetActive(true);
    staying.SetActive(true);
    // Both resolvers are looked at only after a frame has passed, which gives the finished one
    // time to be removed.
    Tick();

    // Activation triggers both injection and waking, so this holds only if the resolver runs ahead
    // of the components below it.
    EXPECT_TRUE(user.injectedBeforeAwake);
    EXPECT_EQ(user.manager.get(), &manager);
    EXPECT_EQ(leaving.GetComponent<Resolver>(), nullptr);
    ASSERT_NE(staying.GetComponent<Resolver>(), nullptr);
    EXPECT_TRUE(staying.GetComponent<Resolver>()->resolved());
}

// The prototype is built with its resolver in place and must stay untouched; the pass belongs to
// the copy.
TEST_P(ResolutionPass, ACopyOfATemplateWithAResolverIsInjectedWhenItIsCreated) {
    Manager& manager = MakeManager();
    MakeStockedRoot("Root", {&manager});
    auto& level = engine().CreateAsset<Engine::ObjectTemplate>("Level");
    Engine::SceneObject& prototype = level.CreateRoot("Level");
    prototype.AddComponent<Resolver>();
    prototype.CreateChild("User").AddComponent<ManagerUser>();

    // No separate activation or Tick follows: the copy must be fully injected when this call
    // returns.
    Engine::SceneObject& copy = Engine::Instantiate(level);

    auto* user = copy.GetComponentInChildren<ManagerUser>();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->injectedBeforeAwake);
    EXPECT_EQ(user->manager.get(), &manager);
    // The count on the prototype stays at 0, which shows that Construct ran on the copied
    // component and not on its source.
    EXPECT_EQ(prototype.GetComponentInChildren<ManagerUser>(true)->constructs, 0);
}

TEST_P(ResolutionPass, AnInterfaceWithNonPureMethodsIsSearchedForBelowTheResolverBeforeTheRoots) {
    Speaker& rootSpeaker = Engine::SceneObject::Create("RootSpeaker").AddComponent<Speaker>();
    MakeStockedRoot("Root", {&rootSpeaker});
    Engine::SceneObject& holder = MakeResolverObject("H");
    // Both speakers would fit the parameter. The one below the resolver has to win over the one
    // stocked in the root.
    Speaker& nearSpeaker = holder.CreateChild("Speaker").AddComponent<Speaker>();
    SpeakerUser& user = holder.CreateChild("User").AddComponent<SpeakerUser>();

    holder.SetActive(true);

    EXPECT_TRUE(Engine::TypeOf<ISpeaker>().IsInterface());
    // The cast selects the ISpeaker part of the Speaker, which is the address that Construct must
    // have received.
    EXPECT_EQ(user.speaker, static_cast<ISpeaker*>(&nearSpeaker));
}

TEST_P(ResolutionPass, AnObjectFoundOnceIsServedFromThePassCacheToLaterComponents) {
    Engine::SceneObject& holder = MakeResolverObject("H");
    Manager& manager = holder.CreateChild("Manager").AddComponent<Manager>();
    // The users sit beside the manager and not below it, so hiding the manager's object leaves
    // them active.
    Engine::SceneObject& users = holder.CreateChild("Users");
    HidingUser& first = users.AddComponent<HidingUser>();
    HidingUser& second = users.AddComponent<HidingUser>();

    holder.SetActive(true);

    // Whichever user is injected first hides the manager, and a search skips inactive objects.
    // With no root in this test, the other user can get it only from what the pass remembered.
    EXPECT_EQ(first.manager.get(), &manager);
    EXPECT_EQ(second.manager.get(), &manager) << "the manager is hidden by now: only the pass cache has it";
}

// Three children in a fixed order: First has no Tool, Shared has one, and Last has both a Tool and
// a user. First finds the Tool on Shared, and that answer then serves Last too.
TEST_P(ResolutionPass, TheCachedObjectWinsOverOneOnTheComponentsOwnObject) {
    Engine::SceneObject& holder = MakeResolverObject("H");
    ToolUser& first = holder.CreateChild("First").AddComponent<ToolUser>();
    // Created before Last, so a walk in hierarchy order meets this Tool before the one on Last.
    Tool& shared = holder.CreateChild("Shared").AddComponent<Tool>();
    Engine::SceneObject& last = holder.CreateChild("Last");
    // The closest match for the second user, ignored because the cache is asked before the
    // component's surroundings.
    last.AddComponent<Tool>();
    ToolUser& second = last.AddComponent<ToolUser>();

    holder.SetActive(true);

    EXPECT_EQ(first.tool.get(), &shared);
    EXPECT_EQ(second.tool.get(), &shared);
}

// Two resolvers under one parent, each limited to a single source. Top holds a Tool that only the
// upward search may return, and each resolver has a decoy: Hidden for the first and Unseen for the
// second.
TEST_P(ResolutionPass, ChildrenAndParentStartAtTheResolversObjectAndSkipInactiveObjects) {
    Engine::SceneObject& top = Engine::SceneObject::Create("Top");
    Tool& aboveTool = top.AddComponent<Tool>();

    Engine::SceneObject& below = MakeResolverObject("Below", DependencySource::Children, &top.transform());
    // The user's own branch holds no Tool. A search starting at the component would find nothing,
    // while one starting at the resolver's object also covers the sibling branch Other.
    ToolUser& deepUser = below.CreateChild("Branch").CreateChild("Deep").AddComponent<ToolUser>();
    Engine::SceneObject& other = below.CreateChild("Other");
    Engine::SceneObject& hidden = other.CreateChild("Hidden");
    hidden.AddComponent<Tool>();
    // Hidden comes before Shown in the hierarchy, so it would be the first match if inactive
    // objects were not skipped.
    hidden.SetActive(false);
    Tool& shownTool = other.CreateChild("Shown").AddComponent<Tool>();

    Engine::SceneObject& above = MakeResolverObject("Above", DependencySource::Parent, &top.transform());
    ToolUser& aboveUser = above.CreateChild("User").AddComponent<ToolUser>();
    // Lies below the resolver, where a search limited to parents must not look.
    above.CreateChild("Unseen").AddComponent<Tool>();

    below.SetActive(true);
    above.SetActive(true);

    EXPECT_EQ(deepUser.tool.get(), &shownTool);
    EXPECT_EQ(aboveUser.tool.get(), &aboveTool);
}

// The roots are enabled as First, Second, so the early pass takes the second manager. Switching
// First off and on makes the order Second, First, and the late pass takes the first manager.
TEST_P(ResolutionPass, TheRootEnabledLastWins) {
    Manager& first = MakeManager("First manager");
    Manager& second = MakeManager("Second manager");
    StockContainer& firstStock = MakeStockedRoot("First root", {&first});
    MakeStockedRoot("Second root", {&second});

    Engine::SceneObject& early = MakeResolverObject("Early");
    ManagerUser& earlyUser = early.CreateChild("User").AddComponent<ManagerUser>();
    early.SetActive(true);
    // The managers live on objects of their own, so switching the root off does not hide the
    // manager it provides.
    firstStock.sceneObject().SetActive(false);
    firstStock.sceneObject().SetActive(true);
    Engine::SceneObject& late = MakeResolverObject("Late");
    ManagerUser& lateUser = late.CreateChild("User").AddComponent<ManagerUser>();
    late.SetActive(true);

    EXPECT_EQ(earlyUser.manager.get(), &second);
    EXPECT_EQ(lateUser.manager.get(), &first);
}

// The root could supply the manager, so the failure comes from the source setting alone.
TEST_P(ResolutionPass, WithLocalOnlyAParameterThatOnlyARootHasIsNotResolved) {
    Manager& manager = MakeManager();
    MakeStockedRoot("Root", {&manager});
    Engine::SceneObject& holder = MakeResolverObject("H", DependencySource::Local);
    ManagerUser& user = holder.CreateChild("User").AddComponent<ManagerUser>();

    try {
        // Called directly on the still inactive object, so the exception reaches the test. A pass
        // started by activation reports its failure in the log instead.
        holder.GetComponent<Resolver>()->Resolve();
        FAIL() << "the pass should fail";
    } catch (const DependencyNotResolvedException& error) {
        // The text starts with the name of the scene object and the component's type, then names
        // the type that was not found.
        EXPECT_STREQ(error.what(),
                     "User (DITests.Pass.ManagerUser): did not resolve dependency of type DITests.Pass.Manager.");
        EXPECT_EQ(&error.Type(), &Engine::TypeOf<Manager>());
        EXPECT_EQ(error.Component(), &user);
    }
}

TEST_P(ResolutionPass, AConstructMethodWithAValueParameterFailsBeforeAnyLookup) {
    Manager& manager = MakeManager();
    StockContainer& stock = MakeStockedRoot("Root", {&manager});
    Engine::SceneObject& holder = MakeResolverObject("H");
    CountingUser& user = holder.CreateChild("Counter").AddComponent<CountingUser>();

    try {
        holder.GetComponent<Resolver>()->Resolve();
        FAIL() << "the pass should fail";
    } catch (const NotInjectableException& error) {
        EXPECT_STREQ(error.what(), "Counter (DITests.Pass.CountingUser)'s Construct method is not injectable.");
        EXPECT_EQ(error.Component(), &user);
        EXPECT_EQ(error.ConstructorName(), "Construct");
    }
    // The root holds the Manager that the first parameter asks for. Zero lookups prove that the
    // signature is checked as a whole before any argument is fetched.
    EXPECT_EQ(stock.lookups, 0);
    EXPECT_TRUE(Journal().empty());
}

// The outer pass also covers components on inactive objects, so the user is injected before it
// wakes and again by its own resolver. A Construct method under nested resolvers must tolerate
// being called twice.
TEST_P(ResolutionPass, ANestedResolverOnAnInactiveObjectInjectsItsSubtreeASecondTimeWhenItWakes) {
    Manager& manager = MakeManager();
    MakeStockedRoot("Root", {&manager});
    Engine::SceneObject& outer = MakeResolverObject("Outer");
    Engine::SceneObject& nested = outer.CreateChild("Nested");
    // Without this the nested object would wake together with the outer one, and the two
    // injections could not be told apart.
    nested.SetActive(false);
    nested.AddComponent<Resolver>();
    ManagerUser& user = nested.CreateChild("User").AddComponent<ManagerUser>();

    outer.SetActive(true);
    EXPECT_EQ(user.constructs, 1);
    nested.SetActive(true);
    EXPECT_EQ(user.constructs, 2);
    EXPECT_EQ(user.manager.get(), &manager);
}

// The children are visited in the order Before, Failing, After. The test follows what remains of
// the broken pass: injected components, the journal, the pooled worker and the resolver itself.
TEST_P(ResolutionPass, AFailedPassStopsAtTheFailingComponentAndLeavesTheResolverInPlace) {
    // Satisfies FailingUser's own Construct, so the failure has to come from the inherited one.
    Tool& tool = Engine::SceneObject::Create("Tool").AddComponent<Tool>();
    Manager& manager = MakeManager();
    MakeStockedRoot("Root", {&tool, &manager});
    // Leaves at least one free worker in the pool. With none, the failed pass would have nothing
    // to take from it, and the drop by one checked below could not appear.
    Di::Inject(&Engine::SceneObject::Create("Warm-up"));
    const int freeWorkers = ResolverPool::FreeCount();
    ASSERT_GT(freeWorkers, 0);

    Engine::SceneObject& holder = MakeResolverObject("H");
    ManagerUser& before = holder.CreateChild("Before").AddComponent<ManagerUser>();
    holder.CreateChild("Failing").AddComponent<FailingUser>();
    ManagerUser& after = holder.CreateChild("After").AddComponent<ManagerUser>();
    holder.SetActive(true);

    // Activation does not throw to its caller, so the error is looked for in the log.
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "Failing (DITests.Pass.FailingUser): did not resolve dependency of type "
                               "DITests.Pass.Missing."));
    EXPECT_EQ(before.constructs, 1);
    // The component's own method ran and the inherited one did not. Calls already made are not
    // undone, so a failed component can be left partly injected.
    EXPECT_THAT(Journal(), testing::ElementsAre("FailingUser.Construct"));
    EXPECT_EQ(after.constructs, 0);
    // With one free worker before the pass, for example, the count is 0 afterwards.
    EXPECT_EQ(ResolverPool::FreeCount(), freeWorkers - 1) << "the failed pass keeps its worker";

    auto* resolver = holder.GetComponent<Resolver>();
    resolver->Resolve();
    EXPECT_EQ(before.constructs, 1) << "a second Resolve does nothing";
    Tick();
    // A Tick removes a resolver whose pass succeeded; after a failure it stays on the object.
    ASSERT_NE(holder.GetComponent<Resolver>(), nullptr);
    // True despite the failure: the flag says that the pass has been run, not that it succeeded,
    // which is why the second Resolve had no effect.
    EXPECT_TRUE(resolver->resolved());

    // A free worker for Di::Inject to rent, so that returning it shows as an unchanged count.
    Di::Inject(&Engine::SceneObject::Create("Second warm-up"));
    const int freeBeforeInject = ResolverPool::FreeCount();
    ASSERT_GT(freeBeforeInject, 0);
    // Di::Inject is not held back by the resolver's flag. It starts a new pass over the same
    // subtree and hits the same missing dependency, this time throwing to the caller.
    EXPECT_THROW(Di::Inject(&holder), DependencyNotResolvedException);
    EXPECT_EQ(ResolverPool::FreeCount(), freeBeforeInject) << "Di::Inject returns its worker in every case";
}

INSTANTIATE_TEST_SUITE_P(Paths, ResolutionPass, testing::Values(InjectionPath::Generic, InjectionPath::Baked),
                         [](const testing::TestParamInfo<InjectionPath>& info) {
                             // The returned text becomes the last part of the test name, so a
                             // failure shows at once which path it belongs to.
                             return info.param == InjectionPath::Generic ? std::string("Generic")
                                                                         : std::string("Baked");
                         });
