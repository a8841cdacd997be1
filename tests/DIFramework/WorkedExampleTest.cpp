// The resolution of a scene read from a content file: a root container whose
// list container provides a component M and a configuration asset S, and a
// resolver on H whose children need them. The scene lists H before the root,
// so only the execution order puts the root's registration first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DIFramework/Baking/BakedInjection.h"
#include "DIFramework/Baking/Baker.h"
#include "DIFramework/Containers/ListDependencyContainer.h"
#include "DIFramework/IInitializable.h"
#include "DIFramework/Resolver.h"
#include "DIFramework/RootDependencyContainer.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::WorkedExample {

// One list for the whole process, written by the components and read by the test, so the fixture
// has to empty it before each run.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class M : public Engine::ScriptedComponent {};
class S : public Engine::ConfigurationAsset {};

// Watches the root hand M out: the root initialises M's scene object.
class Initializer : public Engine::ScriptedComponent, public Kestrow::DIFramework::IInitializable {
public:
    // The entry starts with O because this component is expected on the root's scene object, next
    // to M.
    void EnsureInitialized() override { Journal().push_back("O.EnsureInitialized"); }
};

// Logs injection and waking separately, so the journal shows which came first. B does the same
// with two dependencies.
class A : public Engine::ScriptedComponent {
public:
    // Stores what it receives without a check; the test compares it with the expected object
    // later.
    void Construct(M* received) {
        Journal().push_back("A.Construct");
        m = received;
    }
    void Awake() override { Journal().push_back("A.Awake"); }
    Engine::Ref<M> m;
};

class B : public Engine::ScriptedComponent {
public:
    // The parameters mix a component and a configuration asset, so one call has to be filled with
    // both kinds of dependency.
    void Construct(M* receivedM, S* receivedS) {
        Journal().push_back("B.Construct");
        m = receivedM;
        s = receivedS;
    }
    void Awake() override { Journal().push_back("B.Awake"); }
    Engine::Ref<M> m;
    Engine::Ref<S> s;
};

}  // namespace DITests::WorkedExample

using namespace DITests::WorkedExample;
using Kestrow::DIFramework::Resolver;
using Kestrow::DIFramework::RootDependencyContainer;
using Kestrow::DIFramework::Baking::BakedInjection;
using Kestrow::DIFramework::Baking::Baker;
using Kestrow::DIFramework::Containers::ListDependencyContainer;

ENGINE_REGISTER_TYPE(M, "DITests.WorkedExample.M").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(S, "DITests.WorkedExample.S").Base<Engine::ConfigurationAsset>();
ENGINE_REGISTER_TYPE(Initializer, "DITests.WorkedExample.Initializer")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::DIFramework::IInitializable>();
// The test never calls Construct itself. Registering it here by name is what makes it reachable
// through reflection.
ENGINE_REGISTER_TYPE(A, "DITests.WorkedExample.A").Base<Engine::ScriptedComponent>().Method("Construct", &A::Construct);
ENGINE_REGISTER_TYPE(B, "DITests.WorkedExample.B").Base<Engine::ScriptedComponent>().Method("Construct", &B::Construct);

namespace {

// The same scene and the same expectations run once for each value, so both ways of injecting must
// give identical results.
enum class InjectionPath { Generic, Baked };

// Opens the fixture content and prepares the chosen injection path before the test body
// instantiates the scene.
class WorkedExampleScene : public EngineTest, public testing::WithParamInterface<InjectionPath> {
protected:
    WorkedExampleScene()
        : content_(Engine::ContentDatabase::Open(engine(), std::filesystem::path(ELASTICA_SOURCE_DIR) / "tests" /
                                                                 "DIFramework" / "fixtures" / "WorkedExample")) {
        // The journal and the baked injections are static state that outlives a test. Clearing
        // both first means that the Generic run starts with nothing baked, whatever ran before.
        Journal().clear();
        BakedInjection::Clear();
        // The prefix matches the registered names of the five types above, which keeps baking away
        // from other tests' types.
        if (GetParam() == InjectionPath::Baked) Baker::BakeRegisteredTypes("DITests.WorkedExample.");
    }
    // Clears again at the end, so that later tests do not run with these baked types.
    ~WorkedExampleScene() override { BakedInjection::Clear(); }

    Engine::ContentDatabase& content_;
};

}  // namespace

TEST_P(WorkedExampleScene, InjectsAThenBFromTheRootBeforeEitherWakes) {
    // Expected roots, in file order: H with the resolver, O with the root container, and the
    // object with the list container.
    const std::vector<Engine::SceneObject*> roots =
        Engine::InstantiateAll(content_.LoadScene("scenes/WorkedExample.scene.json"));
    ASSERT_EQ(roots.size(), 3u);
    Engine::SceneObject& h = *roots[0];
    Engine::SceneObject& o = *roots[1];
    // A and B are looked up by name as children of H. Each name must exist, as the result of Find
    // is dereferenced at once.
    auto* a = h.transform().Find("A")->sceneObject().GetComponent<A>();
    auto* b = h.transform().Find("B")->sceneObject().GetComponent<B>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);

    // M goes to both A and B, yet O is initialised once, before the first injection. Both
    // Construct calls precede both Awake calls, so each component can use its dependencies when it
    // wakes.
    EXPECT_THAT(Journal(), testing::ElementsAre("O.EnsureInitialized", "A.Construct", "B.Construct", "A.Awake",
                                                "B.Awake"));
    EXPECT_EQ(a->m.get(), o.GetComponent<M>());
    EXPECT_EQ(b->m.get(), o.GetComponent<M>());
    // Compares addresses, so loading the asset by path must return the very instance that was
    // injected.
    EXPECT_EQ(b->s.get(), &content_.LoadAsset("assets/S.asset.json"));

    // The list container registered its independent entries in reverse order.
    std::vector<Engine::Object*> registered;
    roots[2]->GetComponent<ListDependencyContainer>()->GetAllRegisteredObjects(registered);
    EXPECT_THAT(registered, testing::ElementsAre(b->s.get(), b->m.get()));

    // The resolver's removal is checked after a full frame, not straight after instantiation.
    Tick();
    EXPECT_EQ(h.GetComponent<Resolver>(), nullptr) << "the resolver removes itself after its pass";
    // A count of one also shows that no root from another test is still registered.
    ASSERT_EQ(RootDependencyContainer::InstancesCount(), 1);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Paths, WorkedExampleScene, testing::Values(InjectionPath::Generic, InjectionPath::Baked),
                         [](const testing::TestParamInfo<InjectionPath>& info) {
                             // The returned text becomes the last part of the test's name, so the
                             // two values need different names.
                             return info.param == InjectionPath::Generic ? std::string("Generic")
                                                                         : std::string("Baked");
                         });
