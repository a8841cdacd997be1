/*
 * Tests which components a children container offers from the scene object it sits on and from the
 * objects below it. Small hierarchies are built first and the container is asked afterwards,
 * either for its whole list of registered objects or for single types. The cases cover nesting,
 * inactive branches, components that are left out by kind, and an object marked with
 * IgnoreByContainer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/Containers/ChildrenDependencyContainer.h"
#include "DIFramework/Containers/IgnoreByContainer.h"
#include "DIFramework/Containers/ListDependencyContainer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::ChildrenCases {
// The component types are unrelated to each other, so a lookup by type can match only one object
// in the hierarchy and no dependency affects the order.
class Part : public Engine::ScriptedComponent {};
class Gear : public Engine::ScriptedComponent {};
class Bolt : public Engine::ScriptedComponent {};
class Spring : public Engine::ScriptedComponent {};
}  // namespace DITests::ChildrenCases

using namespace DITests::ChildrenCases;
using Kestrow::DIFramework::Containers::ChildrenDependencyContainer;
using Kestrow::DIFramework::Containers::IgnoreByContainer;
using Kestrow::DIFramework::Containers::ListDependencyContainer;

ENGINE_REGISTER_TYPE(Part, "DITests.Children.Part").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Gear, "DITests.Children.Gear").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Bolt, "DITests.Children.Bolt").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Spring, "DITests.Children.Spring").Base<Engine::ScriptedComponent>();

class ChildrenContainer : public EngineTest {};

TEST_F(ChildrenContainer, RegistersTheComponentsOfItsActiveSubtreeButNoTransformsOrContainers) {
    // Machine (container, a list container, Part)
    //   Box (Gear)
    //     Corner (Bolt)
    //   Shelf, inactive (Spring)
    Engine::SceneObject& machine = Engine::SceneObject::Create("Machine");
    auto& container = machine.AddComponent<ChildrenDependencyContainer>();
    machine.AddComponent<ListDependencyContainer>();
    // Sits on the same object as the container, which shows that the search includes its starting
    // point and not just the children.
    Part& part = machine.AddComponent<Part>();
    Engine::SceneObject& box = machine.CreateChild("Box");
    Gear& gear = box.AddComponent<Gear>();
    Bolt& bolt = box.CreateChild("Corner").AddComponent<Bolt>();
    Engine::SceneObject& shelf = machine.CreateChild("Shelf");
    shelf.AddComponent<Spring>();
    // Switched off before the container is first asked, so the Spring must be missing from both
    // the list and the lookup by type.
    shelf.SetActive(false);

    std::vector<Engine::Object*> registered;
    container.GetAllRegisteredObjects(registered);
    // Collected depth first, registered in reverse (none depends on another).
    EXPECT_THAT(registered, testing::ElementsAre(&bolt, &gear, &part));
    EXPECT_FALSE(container.CanBeResolvedSafe(Engine::TypeOf<Spring>()));
}

TEST_F(ChildrenContainer, AnIgnoredChildContributesNoneOfItsOwnComponentsButItsDescendantsDo) {
    Engine::SceneObject& machine = Engine::SceneObject::Create("Machine");
    auto& container = machine.AddComponent<ChildrenDependencyContainer>();
    Engine::SceneObject& box = machine.CreateChild("Box");
    // The marker covers only the object that carries it. Box loses its Gear, but the search still
    // goes on down to Corner.
    box.AddComponent<IgnoreByContainer>();
    box.AddComponent<Gear>();
    Bolt& bolt = box.CreateChild("Corner").AddComponent<Bolt>();

    Engine::Object* found = nullptr;
    // The refusal comes at resolve time, so a positive answer from CanBeResolvedSafe does not
    // promise that TryResolve will succeed.
    EXPECT_FALSE(container.TryResolve(Engine::TypeOf<Gear>(), found));
    EXPECT_TRUE(container.TryResolve(Engine::TypeOf<Bolt>(), found));
    EXPECT_EQ(found, &bolt);
    // The safe check sees registrations before the ignore rule.
    EXPECT_TRUE(container.CanBeResolvedSafe(Engine::TypeOf<Gear>()));
}
