/*
 * Runs one test body against two composition roots and checks that they are registered as
 * dependency containers yet contribute no objects. The parameter carries a registered name and a
 * function that attaches the matching class, so the type found by name can be compared with the
 * type of the live component. The composition root shares its scene object with a root container,
 * which must still find nothing to resolve.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DI/BootstrapCompositionRoot.h"
#include "DI/GameCompositionRoot.h"
#include "DIFramework/RootDependencyContainer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/Type.h"
#include "Support/EngineTest.h"

namespace {

struct CompositionRootCase {
    const char* name;
    const char* fullName;
    // A function pointer stands in for the class, because a run-time test parameter cannot carry a
    // template argument.
    Kestrow::DIFramework::Containers::DependencyContainerBase& (*add)(Engine::SceneObject& object);
};

template <class Root>
Kestrow::DIFramework::Containers::DependencyContainerBase& Add(Engine::SceneObject& object) {
    return object.AddComponent<Root>();
}

class CompositionRoots : public EngineTest, public testing::WithParamInterface<CompositionRootCase> {};

}  // namespace

TEST_P(CompositionRoots, AreRegisteredContainersThatRegisterNothing) {
    const CompositionRootCase& rootCase = GetParam();
    const Engine::Type& type = Engine::Type::Find(rootCase.fullName);
    EXPECT_TRUE(type.IsAssignableTo(Engine::TypeOf<Kestrow::DIFramework::IDependencyContainer>()));

    Engine::SceneObject& scene = Engine::SceneObject::Create("Composition");
    auto& root = scene.AddComponent<Kestrow::DIFramework::RootDependencyContainer>();
    auto& composition = rootCase.add(scene);
    // Compares addresses, so the full name and the C++ class must lead to the same Type object.
    EXPECT_EQ(&composition.GetType(), &type);

    std::vector<Engine::Object*> registered;
    composition.GetAllRegisteredObjects(registered);
    EXPECT_TRUE(registered.empty());
    EXPECT_FALSE(composition.HasLoops());
    Engine::Object* found = nullptr;
    // Asks for broad engine types, so the check does not depend on naming one particular service.
    EXPECT_FALSE(root.TryResolve(Engine::TypeOf<Engine::Component>(), found));
    EXPECT_FALSE(root.CanBeResolvedSafe(Engine::TypeOf<Engine::Object>()));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, CompositionRoots,
    testing::Values(CompositionRootCase{"Bootstrap", "DI.BootstrapCompositionRoot", &Add<DI::BootstrapCompositionRoot>},
                    CompositionRootCase{"Game", "DI.GameCompositionRoot", &Add<DI::GameCompositionRoot>}),
    [](const testing::TestParamInfo<CompositionRootCase>& info) { return std::string(info.param.name); });
