/*
 * Checks the helpers that work on top of the container interface: the rule for objects that
 * containers must ignore, typed lookup, and listing registered objects without repeats. The ignore
 * rule needs scene objects and components, so it runs inside the engine fixture, whereas the other
 * tests use plain objects and no engine. Repeating is a hand-written container that supplies a
 * duplicate for the listing test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/ContainerBuilder.h"
#include "DIFramework/Containers/ConfigurableDependencyContainer.h"
#include "DIFramework/Containers/FallbackDependencyContainer.h"
#include "DIFramework/Containers/IgnoreByContainer.h"
#include "DIFramework/ContainersExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::ExtensionCases {
class Plain : public Engine::Object {};
// Carries the ignore mark through an interface, which suits plain objects that have no scene
// object to put a marker component on.
class Marked : public Engine::Object, public Kestrow::DIFramework::Containers::IIgnoreByContainer {};
class Widget : public Engine::ScriptedComponent {};
// Hands out the same object twice.
class Repeating : public Engine::Object, public Kestrow::DIFramework::IDependencyContainer {
public:
    bool TryResolve(const Engine::Type&, Engine::Object*& dependency) override {
        // Clearing the out parameter on failure matches what callers see from the real containers.
        dependency = nullptr;
        return false;
    }
    bool CanBeResolvedSafe(const Engine::Type&) override { return false; }
    void GetAllRegisteredObjects(std::vector<Engine::Object*>& objects) override {
        // The objects are appended, leaving the caller's earlier contents alone. The repeat of
        // first is deliberate and comes after second, so dropping duplicates must not disturb the
        // order.
        objects.insert(objects.end(), {&first, &second, &first});
    }
    Plain first;
    Plain second;
};
}  // namespace DITests::ExtensionCases

using namespace DITests::ExtensionCases;
using Kestrow::DIFramework::ContainerBuilder;
using Kestrow::DIFramework::ContainersExtensions;
using Kestrow::DIFramework::IDependencyContainer;
using namespace Kestrow::DIFramework::Containers;

ENGINE_REGISTER_TYPE(Plain, "DITests.Extensions.Plain").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(Marked, "DITests.Extensions.Marked")
    .Base<Engine::Object>()
    .Interface<Kestrow::DIFramework::Containers::IIgnoreByContainer>();
ENGINE_REGISTER_TYPE(Widget, "DITests.Extensions.Widget").Base<Engine::ScriptedComponent>();
// The interface has to be listed here as well as in the class, since reflection knows about the
// types it is told of.
ENGINE_REGISTER_TYPE(Repeating, "DITests.Extensions.Repeating")
    .Base<Engine::Object>()
    .Interface<Kestrow::DIFramework::IDependencyContainer>();

class IgnoreRule : public EngineTest {};

TEST_F(IgnoreRule, ContainersMarkedObjectsAndComponentsOfMarkedSceneObjectsAreIgnored) {
    Plain plain;
    Marked marked;
    ConfigurableDependencyContainer configurable([](ContainerBuilder&) {});
    Engine::SceneObject& ordinary = Engine::SceneObject::Create("Ordinary");
    Widget& widget = ordinary.AddComponent<Widget>();
    auto& fallback = ordinary.AddComponent<FallbackDependencyContainer>();
    Engine::SceneObject& optedOut = Engine::SceneObject::Create("OptedOut");
    Widget& optedOutWidget = optedOut.AddComponent<Widget>();
    // The marker is added after the widget. The widget counts as ignored all the same, because the
    // rule depends on what the scene object carries when it is asked, not on the order of adding.
    auto& marker = optedOut.AddComponent<IgnoreByContainer>();

    // Each row is one way to meet or miss the rule. Null is not ignored, so the helper accepts it
    // without throwing. The widget appears twice, once beside a container and once beside a
    // marker: a container is ignored itself but does not hide its neighbours.
    const struct {
        const char* name;
        const Engine::Object* object;
        bool ignored;
    } cases[] = {
        {"null", nullptr, false},
        {"plain object", &plain, false},
        {"plain object marked", &marked, true},
        {"plain container", &configurable, true},
        {"component", &widget, false},
        {"container component", &fallback, true},
        {"component beside a marker", &optedOutWidget, true},
        {"the marker itself", &marker, true},
    };
    for (const auto& ignoreCase : cases) {
        EXPECT_EQ(ContainersExtensions::ShouldBeIgnoredByContainer(ignoreCase.object), ignoreCase.ignored)
            << ignoreCase.name;
    }
}

TEST(ContainersExtensions, TryResolveConvertsToTheRequestedType) {
    Plain plain;
    ConfigurableDependencyContainer container([&](ContainerBuilder& builder) { builder.Register(&plain); });
    Plain* found = nullptr;
    EXPECT_TRUE(ContainersExtensions::TryResolve<Plain>(&container, found));
    EXPECT_EQ(found, &plain);
    Marked other;
    // The pointer starts non-null so that the null check afterwards proves the failed lookup
    // cleared it.
    Marked* missing = &other;
    EXPECT_FALSE(ContainersExtensions::TryResolve<Marked>(&container, missing));
    EXPECT_EQ(missing, nullptr);
}

TEST(ContainersExtensions, AllRegisteredObjectsComeOnceEachInTheOrderFirstAdded) {
    Repeating container;
    // The container supplies first, second, first. The later repeat is dropped, which leaves
    // first, second.
    EXPECT_THAT(ContainersExtensions::GetAllRegisteredObjects(&container),
                testing::ElementsAre(&container.first, &container.second));
}

TEST(ContainersExtensions, AMissingContainerIsAnArgumentError) {
    Plain* found = nullptr;
    // A null container is an error by the caller, so it throws instead of returning false as an
    // unknown type does.
    EXPECT_THAT([&] { ContainersExtensions::TryResolve<Plain>(nullptr, found); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("Value cannot be null. (Parameter 'container')")));
    EXPECT_THROW(ContainersExtensions::GetAllRegisteredObjects(nullptr), std::invalid_argument);
}
