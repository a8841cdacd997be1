/*
 * Checks a container that has no registrations and instead searches the live objects of the engine
 * for the requested type. The fixture places one such container on its own scene object, and the
 * tests create components and assets around it before asking through Resolve. A successful lookup
 * is remembered and reused until the found object is destroyed, so the order of creating,
 * deactivating and looking up decides the outcome of each case. Safe checks run the same kind of
 * search without remembering the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/Containers/FallbackDependencyContainer.h"
#include "DIFramework/Containers/IgnoreByContainer.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::FallbackCases {
class IScore {
public:
    virtual ~IScore() = default;
    virtual int Score() const = 0;
};
class Scoreboard : public Engine::ScriptedComponent, public IScore {
public:
    int Score() const override { return 3; }
};
class Rules : public Engine::Object {};
class Palette : public Engine::ConfigurationAsset {};
}  // namespace DITests::FallbackCases

using namespace DITests::FallbackCases;
using Kestrow::DIFramework::Containers::FallbackDependencyContainer;
using Kestrow::DIFramework::Containers::IgnoreByContainer;

ENGINE_REGISTER_TYPE(IScore, "DITests.Fallback.IScore");
ENGINE_REGISTER_TYPE(Scoreboard, "DITests.Fallback.Scoreboard").Base<Engine::ScriptedComponent>().Interface<IScore>();
ENGINE_REGISTER_TYPE(Rules, "DITests.Fallback.Rules").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(Palette, "DITests.Fallback.Palette").Base<Engine::ConfigurationAsset>();

namespace {

class FallbackContainer : public EngineTest {
protected:
    // The container is a component, so it needs a scene object to live on. That object takes part
    // in the scene like those the tests create.
    FallbackContainer() : container(Engine::SceneObject::Create("Fallback").AddComponent<FallbackDependencyContainer>()) {}

    Engine::Object* Resolve(const Engine::Type& type) {
        Engine::Object* found = nullptr;
        // Failure is reported as null, which lets the tests compare the result with an address
        // directly.
        return container.TryResolve(type, found) ? found : nullptr;
    }

    FallbackDependencyContainer& container;
};

}  // namespace

TEST_F(FallbackContainer, FindsTheFirstLiveActiveObjectOfTheTypeAndKeepsIt) {
    // The inactive board is created before the others, so a search that ignored the active state
    // would be expected to meet it first.
    Engine::SceneObject& hidden = Engine::SceneObject::Create("Hidden");
    hidden.AddComponent<Scoreboard>();
    hidden.SetActive(false);
    Scoreboard& first = Engine::SceneObject::Create("First").AddComponent<Scoreboard>();
    Scoreboard& second = Engine::SceneObject::Create("Second").AddComponent<Scoreboard>();
    Palette& palette = engine().CreateAsset<Palette>("Palette");

    EXPECT_EQ(Resolve(Engine::TypeOf<Scoreboard>()), &first);
    first.sceneObject().SetActive(false);
    // The first board is inactive now and second would match a fresh search. Getting first again
    // shows that the remembered object is returned without checking its active state.
    EXPECT_EQ(Resolve(Engine::TypeOf<Scoreboard>()), &first);
    EXPECT_EQ(Resolve(Engine::TypeOf<Palette>()), &palette);
    (void)second;

    std::vector<Engine::Object*> registered;
    container.GetAllRegisteredObjects(registered);
    // Two objects have been found and remembered by now, yet neither counts as registered.
    EXPECT_TRUE(registered.empty());
}

TEST_F(FallbackContainer, NeverFindsInterfacesOrPlainTypes) {
    Engine::SceneObject::Create("Board").AddComponent<Scoreboard>();
    // The board on the scene implements IScore and is active, but the search does not go by
    // interfaces. The safe check has to agree with the real lookup on this.
    EXPECT_EQ(Resolve(Engine::TypeOf<IScore>()), nullptr);
    EXPECT_FALSE(container.CanBeResolvedSafe(Engine::TypeOf<IScore>()));
    EXPECT_EQ(Resolve(Engine::TypeOf<Rules>()), nullptr);
}

TEST_F(FallbackContainer, SkipsIgnoredObjects) {
    Engine::SceneObject& ignored = Engine::SceneObject::Create("Ignored");
    // The marker sits on the scene object and hides the board beside it, although that board was
    // created before the visible one.
    ignored.AddComponent<IgnoreByContainer>();
    ignored.AddComponent<Scoreboard>();
    Scoreboard& visible = Engine::SceneObject::Create("Visible").AddComponent<Scoreboard>();

    EXPECT_EQ(Resolve(Engine::TypeOf<Scoreboard>()), &visible);
    // The container asking is itself a live, active component of this type, but containers are
    // ignored as results.
    EXPECT_EQ(Resolve(Engine::TypeOf<FallbackDependencyContainer>()), nullptr);
}

TEST_F(FallbackContainer, ASafeCheckKeepsNothing) {
    Scoreboard& first = Engine::SceneObject::Create("First").AddComponent<Scoreboard>();
    Scoreboard& second = Engine::SceneObject::Create("Second").AddComponent<Scoreboard>();
    // Had this check remembered first, the later lookup would still return it after its
    // deactivation. It returns second, so the search started anew.
    EXPECT_TRUE(container.CanBeResolvedSafe(Engine::TypeOf<Scoreboard>()));
    first.sceneObject().SetActive(false);
    EXPECT_EQ(Resolve(Engine::TypeOf<Scoreboard>()), &second);
}

TEST_F(FallbackContainer, AFoundObjectThatIsDestroyedLaterIsSearchedForAgain) {
    Scoreboard& first = Engine::SceneObject::Create("First").AddComponent<Scoreboard>();
    ASSERT_EQ(Resolve(Engine::TypeOf<Scoreboard>()), &first);
    // Destruction ends the remembering, unlike deactivation. The lookup after it must not hand out
    // the dead object but find the replacement.
    Engine::DestroyImmediate(first.sceneObject());
    Scoreboard& replacement = Engine::SceneObject::Create("Replacement").AddComponent<Scoreboard>();
    EXPECT_EQ(Resolve(Engine::TypeOf<Scoreboard>()), &replacement);
}
