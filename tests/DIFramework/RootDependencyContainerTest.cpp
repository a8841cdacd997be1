/*
 * Exercises the registry of enabled root containers and the way a root answers from its
 * sub-containers. Stock plays the sub-container: tests fill its object list, read its lookup
 * counter to tell a fresh search from a cached answer, and make it fail on demand. The fixture's
 * helpers read the registry and turn a lookup into a plain pointer. Order matters in most tests:
 * the root fixes its set of sub-containers on first use, so stocks meant to be seen are added
 * before the first Resolve.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/IInitializable.h"
#include "DIFramework/RootDependencyContainer.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::RootCases {

class Tool : public Engine::ScriptedComponent {};
// A plain object with no scene object behind it, in contrast to Tool. The initialisation test
// depends on this difference.
class Spare : public Engine::Object {};

// A sub-container that provides a fixed set of objects and counts lookups.
class Stock : public Engine::ScriptedComponent, public Kestrow::DIFramework::IDependencyContainer {
public:
    // Returns the first listed object that fits the type. With {childTool, spare} and a request
    // for Spare, childTool is passed over and spare is returned. A miss sets the result to null,
    // and a failing call is counted as well.
    bool TryResolve(const Engine::Type& type, Engine::Object*& dependency) override {
        ++lookups;
        if (failure) throw std::runtime_error(failure);
        for (Engine::Object* object : objects) {
            if (object->GetType().IsAssignableTo(type)) {
                dependency = object;
                return true;
            }
        }
        dependency = nullptr;
        return false;
    }
    // Runs the ordinary lookup and then puts the counter back, so that safe checks do not show up
    // in the lookup counts.
    bool CanBeResolvedSafe(const Engine::Type& type) override {
        Engine::Object* ignored = nullptr;
        const int before = lookups;
        const bool found = TryResolve(type, ignored);
        lookups = before;
        return found;
    }
    // Appends to what the caller has already collected, which lets a root gather several stocks
    // into one list.
    void GetAllRegisteredObjects(std::vector<Engine::Object*>& found) override {
        found.insert(found.end(), objects.begin(), objects.end());
    }

    // Borrowed pointers, some of them to locals of a test; Stock does not delete them.
    std::vector<Engine::Object*> objects;
    int lookups = 0;
    // While not null, each lookup throws a runtime_error with this text.
    const char* failure = nullptr;
};

// Counts how often it is initialised, so that a repeated call shows as 2.
class Initializer : public Engine::ScriptedComponent, public Kestrow::DIFramework::IInitializable {
public:
    void EnsureInitialized() override { ++calls; }
    int calls = 0;
};

}  // namespace DITests::RootCases

using namespace DITests::RootCases;
using Kestrow::DIFramework::RootDependencyContainer;

ENGINE_REGISTER_TYPE(Tool, "DITests.Root.Tool").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Spare, "DITests.Root.Spare").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(Stock, "DITests.Root.Stock")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::DIFramework::IDependencyContainer>();
ENGINE_REGISTER_TYPE(Initializer, "DITests.Root.Initializer")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::DIFramework::IInitializable>();

namespace {

class RootContainer : public EngineTest {
protected:
    static RootDependencyContainer& MakeRoot(const std::string& name) {
        return Engine::SceneObject::Create(name).AddComponent<RootDependencyContainer>();
    }

    // Copies the registry in index order, so a whole order can be compared in one expectation.
    static std::vector<RootDependencyContainer*> Registry() {
        std::vector<RootDependencyContainer*> roots;
        for (int i = 0; i < RootDependencyContainer::InstancesCount(); ++i) {
            roots.push_back(RootDependencyContainer::GetInstance(i));
        }
        return roots;
    }

    // Gives null for a miss, whatever the lookup left in its output, and lets exceptions through
    // to the test.
    static Engine::Object* Resolve(RootDependencyContainer& root, const Engine::Type& type) {
        Engine::Object* found = nullptr;
        return root.TryResolve(type, found) ? found : nullptr;
    }
};

}  // namespace

TEST_F(RootContainer, EnabledRootsAreRegisteredInEnablingOrderAndAReEnabledOneMovesToTheEnd) {
    RootDependencyContainer& first = MakeRoot("First");
    RootDependencyContainer& second = MakeRoot("Second");
    RootDependencyContainer& third = MakeRoot("Third");
    EXPECT_THAT(Registry(), testing::ElementsAre(&first, &second, &third));

    first.SetEnabled(false);
    EXPECT_THAT(Registry(), testing::ElementsAre(&second, &third));
    first.SetEnabled(true);
    EXPECT_THAT(Registry(), testing::ElementsAre(&second, &third, &first));

    // Deactivating the object takes the root out just as disabling the component does, and so does
    // destroying the object below.
    third.sceneObject().SetActive(false);
    EXPECT_THAT(Registry(), testing::ElementsAre(&second, &first));
    Engine::DestroyImmediate(second.sceneObject());
    EXPECT_THAT(Registry(), testing::ElementsAre(&first));
}

// With one root, 0 is the only valid index. The value 1 tests the upper bound exactly, and each
// bound has its own message.
TEST_F(RootContainer, GetInstanceRejectsIndicesOutsideTheRegistry) {
    MakeRoot("Only");
    EXPECT_THAT([] { RootDependencyContainer::GetInstance(-1); },
                testing::ThrowsMessage<std::out_of_range>(
                    testing::StrEq("Index cannot be negative. (Parameter 'index') Actual value was -1.")));
    EXPECT_THAT([] { RootDependencyContainer::GetInstance(1); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq(
                    "Index cannot be greater or equal to InstancesCount (1). (Parameter 'index') Actual value was 1.")));
}

TEST_F(RootContainer, AsksItsSubContainersInHierarchyOrderAndKeepsTheAnswer) {
    RootDependencyContainer& root = MakeRoot("Root");
    Tool& ownTool = Engine::SceneObject::Create("OwnTool").AddComponent<Tool>();
    Tool& childTool = Engine::SceneObject::Create("ChildTool").AddComponent<Tool>();
    Spare spare;
    Stock& own = root.sceneObject().AddComponent<Stock>();
    own.objects = {&ownTool};
    Stock& child = root.sceneObject().CreateChild("Child").AddComponent<Stock>();
    child.objects = {&childTool, &spare};
    Engine::SceneObject& inactive = root.sceneObject().CreateChild("Inactive");
    // Offers the same Spare again. If inactive containers were included, it would appear twice in
    // the full list below.
    inactive.AddComponent<Stock>().objects = {&spare};
    inactive.SetActive(false);

    EXPECT_EQ(Resolve(root, Engine::TypeOf<Tool>()), &ownTool);
    // The repeated request must be answered by the root itself, which the lookup count of 1
    // confirms.
    EXPECT_EQ(Resolve(root, Engine::TypeOf<Tool>()), &ownTool);
    EXPECT_EQ(own.lookups, 1);
    EXPECT_EQ(Resolve(root, Engine::TypeOf<Spare>()), &spare);
    // The child was not asked for the Tool, because the search ended at the root's own stock. Its
    // single lookup is the one for Spare.
    EXPECT_EQ(child.lookups, 1);
    EXPECT_EQ(Resolve(root, Engine::TypeOf<Initializer>()), nullptr);

    std::vector<Engine::Object*> all;
    root.GetAllRegisteredObjects(all);
    EXPECT_THAT(all, testing::ElementsAre(&ownTool, &childTool, &spare));
}

TEST_F(RootContainer, ASubContainerAddedAfterFirstUseIsOnlySeenBySafeChecks) {
    RootDependencyContainer& root = MakeRoot("Root");
    // Even a lookup that finds nothing settles which sub-containers the root knows.
    EXPECT_EQ(Resolve(root, Engine::TypeOf<Tool>()), nullptr);
    Tool& tool = Engine::SceneObject::Create("Tool").AddComponent<Tool>();
    root.sceneObject().CreateChild("Late").AddComponent<Stock>().objects = {&tool};

    // The safe check looks at the hierarchy afresh but does not update the root, so the next
    // Resolve still misses the late stock.
    EXPECT_TRUE(root.CanBeResolvedSafe(Engine::TypeOf<Tool>()));
    EXPECT_EQ(Resolve(root, Engine::TypeOf<Tool>()), nullptr);
    std::vector<Engine::Object*> all;
    root.GetAllRegisteredObjects(all);
    EXPECT_TRUE(all.empty());
}

// One Initializer is added before the Tool and one after it, to show that the whole scene object
// is initialised regardless of component order.
TEST_F(RootContainer, AScriptedComponentHandedOutForTheFirstTimeInitialisesItsSceneObject) {
    RootDependencyContainer& root = MakeRoot("Root");
    Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
    Initializer& before = holder.AddComponent<Initializer>();
    Tool& tool = holder.AddComponent<Tool>();
    Initializer& after = holder.AddComponent<Initializer>();
    Spare spare;
    root.sceneObject().AddComponent<Stock>().objects = {&tool, &spare};

    EXPECT_EQ(Resolve(root, Engine::TypeOf<Tool>()), &tool);
    EXPECT_EQ(before.calls, 1);
    EXPECT_EQ(after.calls, 1);
    // Answered from the cache, so no second initialisation happens. Spare is new to the root but
    // has no scene object, so it adds no calls either.
    EXPECT_EQ(Resolve(root, Engine::TypeOf<Tool>()), &tool);
    EXPECT_EQ(Resolve(root, Engine::TypeOf<Spare>()), &spare);
    EXPECT_EQ(before.calls, 1);
    EXPECT_EQ(after.calls, 1);
}

TEST_F(RootContainer, AnErrorInASubContainerReachesTheCallerAndLeavesTheCacheAlone) {
    RootDependencyContainer& root = MakeRoot("Root");
    Tool& tool = Engine::SceneObject::Create("Tool").AddComponent<Tool>();
    Stock& stock = root.sceneObject().AddComponent<Stock>();
    stock.objects = {&tool};
    stock.failure = "stock is broken";

    EXPECT_THAT([&] { Resolve(root, Engine::TypeOf<Tool>()); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("stock is broken")));
    stock.failure = nullptr;
    // The failed lookup must not be remembered as a miss; once the stock works again, the same
    // request succeeds.
    EXPECT_EQ(Resolve(root, Engine::TypeOf<Tool>()), &tool);
}

TEST_F(RootContainer, APersistentRootSurvivesSceneLoads) {
    Engine::SceneObject& kept = Engine::SceneObject::Create("Kept");
    // Keeps the root from being enabled before the field is set, since persistence is applied when
    // the object becomes active.
    kept.SetActive(false);
    auto& root = kept.AddComponent<RootDependencyContainer>();
    // Sets the field by name through reflection, so renaming it means changing this string as
    // well.
    Engine::TypeOf<RootDependencyContainer>().FindField("_persistAcrossScenes")->Set(root, true);
    Engine::SceneObject& dropped = Engine::SceneObject::Create("Dropped");
    dropped.AddComponent<RootDependencyContainer>();

    kept.SetActive(true);

    EXPECT_TRUE(kept.IsPersistent());
    EXPECT_FALSE(dropped.IsPersistent());
    EXPECT_EQ(Engine::TypeOf<RootDependencyContainer>().ExecutionOrder(), -2000);
}
