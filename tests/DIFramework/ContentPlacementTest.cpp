/*
 * Checks that containers can be authored in content and work once a template is placed. A palette
 * asset and a template are loaded from JSON text, the template is instantiated, and lookups are
 * then made through the root container found on the placed object. The root answers from the
 * containers authored beside it, so one test covers field loading, enabling and lookup together.
 */
#include <gtest/gtest.h>

#include "DIFramework/Containers/ListDependencyContainer.h"
#include "DIFramework/RootDependencyContainer.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"
#include "Support/TempDirectory.h"

namespace DITests::ContentCases {
class Palette : public Engine::ConfigurationAsset {};
class Lamp : public Engine::ScriptedComponent {};
}  // namespace DITests::ContentCases

ENGINE_REGISTER_TYPE(DITests::ContentCases::Palette, "DITests.Content.Palette").Base<Engine::ConfigurationAsset>();
ENGINE_REGISTER_TYPE(DITests::ContentCases::Lamp, "DITests.Content.Lamp").Base<Engine::ScriptedComponent>();

using namespace DITests::ContentCases;
using Kestrow::DIFramework::RootDependencyContainer;

class ContainersInContent : public EngineTest {};

TEST_F(ContainersInContent, ATemplatePlacesRootAndSubContainersWithTheirAuthoredFields) {
    Engine::ContentDatabase& content = Engine::ContentDatabase::Open(engine(), MakeTempDirectory("di-content"));
    // The template's dependency list names the asset by this same path, so the two strings have to
    // stay equal.
    content.LoadText("assets/Palette.asset.json", R"({"type": "DITests.Content.Palette", "fields": {}})");
    auto& composition = static_cast<Engine::ObjectTemplate&>(content.LoadText("templates/Composition.template.json", R"({
        "name": "Composition",
        "components": [
            {"type": "Kestrow.DIFramework.RootDependencyContainer", "fields": {"_persistAcrossScenes": true}},
            {"type": "Kestrow.DIFramework.Containers.ListDependencyContainer",
             "fields": {"_dependencies": [{"asset": "assets/Palette.asset.json"}]}},
            {"type": "Kestrow.DIFramework.Containers.FallbackDependencyContainer"}
        ],
        "children": [{"name": "Lights", "components": [
            {"type": "Kestrow.DIFramework.Containers.ChildrenDependencyContainer"},
            {"type": "Kestrow.DIFramework.Containers.IgnoreByContainer"},
            {"type": "DITests.Content.Lamp"}]}]
    })"));

    Engine::SceneObject& placed = Engine::Instantiate(composition);
    auto* root = placed.GetComponent<RootDependencyContainer>();
    ASSERT_NE(root, nullptr);
    // Persistence follows from the authored _persistAcrossScenes value, which therefore has to be
    // in place when the root starts.
    EXPECT_TRUE(placed.IsPersistent());
    // Instantiating was enough to enter the root into the registry. A count of one also shows that
    // the template itself did not register a root.
    ASSERT_EQ(RootDependencyContainer::InstancesCount(), 1);
    EXPECT_EQ(RootDependencyContainer::GetInstance(0), root);

    Engine::Object* found = nullptr;
    ASSERT_TRUE(root->TryResolve(Engine::TypeOf<Palette>(), found));
    // The reference in the list resolves to the same loaded asset that the database returns, not
    // to a copy.
    EXPECT_EQ(found, &content.LoadAsset("assets/Palette.asset.json"));
    // The lamp is live in the scene, but the IgnoreByContainer beside it keeps it from being
    // handed out, even with a fallback container searching.
    EXPECT_FALSE(root->TryResolve(Engine::TypeOf<Lamp>(), found));
}
