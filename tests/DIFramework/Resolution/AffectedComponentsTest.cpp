/*
 * Checks the two walks that list the components to inject below a root. The fast walk reports
 * depth 0 throughout and declines when it meets an active nested resolver; the full walk counts
 * depth and leaves out such a resolver's subtree. Both take an optional condition that lets in
 * components without a Construct method. The tests share the tree built by the fixture, and some
 * add a resolver to it or deactivate an object first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/Resolution/Injection.h"
#include "DIFramework/Resolver.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::AffectedCases {

class Dependency : public Engine::Object {};

class Needy : public Engine::ScriptedComponent {
public:
    void Construct(Dependency*) {}
};

// Declares no Construct of its own; it is listed because of the inherited one, which is reached
// through the base named in its registration.
class DerivedNeedy : public Needy {};

class Idle : public Engine::ScriptedComponent {};

}  // namespace DITests::AffectedCases

using namespace DITests::AffectedCases;
using Kestrow::DIFramework::Resolver;
using Kestrow::DIFramework::Resolution::AffectedComponent;
using Kestrow::DIFramework::Resolution::Injection;

ENGINE_REGISTER_TYPE(Dependency, "DITests.Affected.Dependency").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(Needy, "DITests.Affected.Needy")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &Needy::Construct);
ENGINE_REGISTER_TYPE(DerivedNeedy, "DITests.Affected.DerivedNeedy").Base<Needy>();
ENGINE_REGISTER_TYPE(Idle, "DITests.Affected.Idle").Base<Engine::ScriptedComponent>();

namespace {

// The walks read structure only, so the tree is a template's: its resolvers
// never wake and run passes of their own.
class AffectedComponents : public EngineTest {
protected:
    // Root (resolver, Idle, Needy)
    //   Child (Needy)
    //     Grandchild (Idle, DerivedNeedy)
    //   Sibling (Idle)
    AffectedComponents()
        : tree(engine().CreateAsset<Engine::ObjectTemplate>("Tree")),
          root(tree.CreateRoot("Root")),
          child(root.CreateChild("Child")),
          grandchild(child.CreateChild("Grandchild")),
          sibling(root.CreateChild("Sibling")) {
        // Sits on the root itself, so it must not be taken for a nested resolver: the walks start
        // here and still list what lies below.
        root.AddComponent<Resolver>();
        root.AddComponent<Idle>();
        rootNeedy = &root.AddComponent<Needy>();
        childNeedy = &child.AddComponent<Needy>();
        grandchild.AddComponent<Idle>();
        // Kept as a pointer to the base class, which is enough because the tests only compare
        // addresses and ask whether it is affected.
        grandchildNeedy = &grandchild.AddComponent<DerivedNeedy>();
        sibling.AddComponent<Idle>();
    }

    // For trees on which the fast walk has to succeed. EXPECT_TRUE does not end the test, so after
    // a refusal the list is still returned and compared by the caller.
    std::vector<AffectedComponent> Fast(const Injection::AffectedCondition& condition = {}) {
        std::vector<AffectedComponent> found;
        EXPECT_TRUE(Injection::TryGetAffectedComponentsFast(found, &root, condition));
        return found;
    }

    // Members are initialised in the order of their declaration, and each object is made from an
    // earlier one. The tree must stay ahead of root, root ahead of child and sibling, and child
    // ahead of grandchild.
    Engine::ObjectTemplate& tree;
    Engine::SceneObject& root;
    Engine::SceneObject& child;
    Engine::SceneObject& grandchild;
    Engine::SceneObject& sibling;
    Needy* rootNeedy;
    Needy* childNeedy;
    Needy* grandchildNeedy;
};

}  // namespace

TEST_F(AffectedComponents, TheFastWalkListsComponentsWithConstructMethodsDepthFirstAtDepthZero) {
    // Grandchild lies two levels down but is still given depth 0. A parent's components come
    // before those of its children.
    EXPECT_THAT(Fast(), testing::ElementsAre(AffectedComponent{rootNeedy, 0}, AffectedComponent{childNeedy, 0},
                                             AffectedComponent{grandchildNeedy, 0}));
}

TEST_F(AffectedComponents, TheFullWalkCountsDepthBelowTheRoot) {
    // The last argument is the depth given to the starting object, and each level below adds one:
    // Root 0, Child 1, Grandchild 2.
    EXPECT_THAT(Injection::GetAffectedComponents(&root, {}, 0),
                testing::ElementsAre(AffectedComponent{rootNeedy, 0}, AffectedComponent{childNeedy, 1},
                                     AffectedComponent{grandchildNeedy, 2}));
    // Starting at Child with 3 gives 3 for Child and 4 for Grandchild, whatever their place in the
    // whole tree.
    EXPECT_THAT(Injection::GetAffectedComponents(&child, {}, 3),
                testing::ElementsAre(AffectedComponent{childNeedy, 3}, AffectedComponent{grandchildNeedy, 4}));
}

TEST_F(AffectedComponents, ASubtreeWithoutConstructMethodsYieldsNothing) {
    EXPECT_TRUE(Injection::GetAffectedComponents(&sibling, {}, 0).empty());
    std::vector<AffectedComponent> found;
    // True with an empty list means that the walk finished and found nothing, which is not the
    // same as declining.
    EXPECT_TRUE(Injection::TryGetAffectedComponentsFast(found, &sibling, {}));
    EXPECT_TRUE(found.empty());
}

TEST_F(AffectedComponents, TheExtraConditionAddsComponentsButNeverTheResolver) {
    // Accepts whatever it is asked about, so only the walk's own rule can keep the resolver out.
    auto everything = [](Engine::ScriptedComponent&) { return true; };
    std::vector<AffectedComponent> found;
    Injection::GetAffectedComponents(found, &root, everything, 0);

    std::vector<Engine::ScriptedComponent*> components;
    for (const AffectedComponent& affected : found) components.push_back(affected.component);
    // Two on Root, one on Child, two on Grandchild and one on Sibling make 6; the resolver would
    // be the seventh.
    EXPECT_EQ(components.size(), 6u);
    EXPECT_THAT(components, testing::Not(testing::Contains(root.GetComponent<Resolver>())));
    // Idle was added to Root before Needy, and the list keeps that order.
    EXPECT_EQ(components[0], root.GetComponent<Idle>());
}

TEST_F(AffectedComponents, AnActiveNestedResolverMakesTheFastWalkDeclineAndTheFullWalkSkipItsSubtree) {
    child.AddComponent<Resolver>();

    // An entry put in beforehand, with a depth no walk here would give, shows that a walk that
    // declines leaves the caller's list as it was.
    std::vector<AffectedComponent> found{{rootNeedy, 9}};
    EXPECT_FALSE(Injection::TryGetAffectedComponentsFast(found, &root, {}));
    EXPECT_THAT(found, testing::ElementsAre(AffectedComponent{rootNeedy, 9}));

    // Child's own Needy goes too, because it shares its object with the nested resolver, and so
    // does everything below it.
    EXPECT_THAT(Injection::GetAffectedComponents(&root, {}, 0), testing::ElementsAre(AffectedComponent{rootNeedy, 0}));
}

TEST_F(AffectedComponents, AResolverDeeperDownAlsoMakesTheFastWalkDecline) {
    grandchild.AddComponent<Resolver>();
    std::vector<AffectedComponent> found;
    EXPECT_FALSE(Injection::TryGetAffectedComponentsFast(found, &root, {}));
    // Only Grandchild drops out. Child lies above the nested resolver and stays in the list at
    // depth 1.
    EXPECT_THAT(Injection::GetAffectedComponents(&root, {}, 0),
                testing::ElementsAre(AffectedComponent{rootNeedy, 0}, AffectedComponent{childNeedy, 1}));
}

TEST_F(AffectedComponents, ANestedResolverOnAnInactiveObjectDoesNotCount) {
    // Being inactive only cancels the nested resolver. The components on Child and below it are
    // still listed.
    child.SetActive(false);
    child.AddComponent<Resolver>();

    EXPECT_THAT(Fast(), testing::ElementsAre(AffectedComponent{rootNeedy, 0}, AffectedComponent{childNeedy, 0},
                                             AffectedComponent{grandchildNeedy, 0}));
}

TEST_F(AffectedComponents, TheWalksRejectAMissingRoot) {
    std::vector<AffectedComponent> found;
    EXPECT_THAT([&] { Injection::TryGetAffectedComponentsFast(found, nullptr, {}); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Value cannot be null. (Parameter 'root')")));
    // The overload that returns a list rejects a null root as well.
    EXPECT_THROW(Injection::GetAffectedComponents(nullptr, {}, 0), std::invalid_argument);
}

TEST_F(AffectedComponents, AnAbsentComponentIsNotAffected) {
    // Null simply gives false here, whereas the walks throw on a null root.
    EXPECT_FALSE(Injection::IsAffected(nullptr, {}));
    EXPECT_TRUE(Injection::IsAffected(grandchildNeedy, {}));
}
