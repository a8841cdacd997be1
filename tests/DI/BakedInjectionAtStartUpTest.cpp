/*
 * Checks that waking a composition root bakes injection functions for the code modules the
 * packaged settings select, and nothing otherwise. Each case writes a settings file into a
 * temporary content folder, opens it, wakes a bootstrap root and compares the baked functions with
 * the registered types. Baked functions are shared state that outlives a root, so the fixture
 * clears them before and after each case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "DI/BakedInjectionAtStartUp.h"
#include "DI/BootstrapCompositionRoot.h"
#include "DI/GameCompositionRoot.h"
#include "DIFramework/Baking/BakedInjection.h"
#include "DIFramework/Baking/Baker.h"
#include "DIFramework/RootDependencyContainer.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"
#include "Support/TempDirectory.h"

namespace DITests::StartUp {
class Tool : public Engine::ScriptedComponent {};
// Registered with its Construct method so that there is a type whose injection can be baked. The
// body stays empty because only the signature matters.
class Probe : public Engine::ScriptedComponent {
public:
    void Construct(Tool*) {}
};
}  // namespace DITests::StartUp

ENGINE_REGISTER_TYPE(DITests::StartUp::Tool, "DITests.StartUp.Tool").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(DITests::StartUp::Probe, "DITests.StartUp.Probe")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &DITests::StartUp::Probe::Construct);

using Kestrow::DIFramework::Baking::BakedInjection;
using Kestrow::DIFramework::Baking::Baker;

namespace {

// The packaged settings of one case, and which code module it bakes.
struct BakingCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool useBakedData;
    bool bakeOnBuild;
    const char* pattern;
    const char* bakedModule;  // none: nothing is baked
};

// Content whose packaged settings are those of the case.
class BakedInjectionAtStartUp : public EngineTest, public testing::WithParamInterface<BakingCase> {
protected:
    BakedInjectionAtStartUp() {
        const std::filesystem::path folder = MakeTempDirectory("di-startup");
        std::filesystem::create_directories(folder / "resources");
        // The stream is a temporary that closes at the end of this statement, so the file is fully
        // written before the content is opened. The pattern goes in unescaped, so a quote or
        // backslash in it would break the JSON.
        std::ofstream(folder / "resources" / "DiSettings.asset.json")
            << R"({"type": "Kestrow.DIFramework.DiSettings", "fields": {"_useBakedData": )"
            << (GetParam().useBakedData ? "true" : "false") << R"(, "_bakeOnBuild": )"
            << (GetParam().bakeOnBuild ? "true" : "false") << R"(, "_bakedAssembliesRegex": ")" << GetParam().pattern
            << R"("}})";
        Engine::ContentDatabase::Open(engine(), folder);
        // Functions left by an earlier test in the same process would otherwise be counted in this
        // one.
        BakedInjection::Clear();
    }
    ~BakedInjectionAtStartUp() override { BakedInjection::Clear(); }
};

bool IsBakeable(const Engine::Type& type) { return Baker::CanBakeInjection(type) || Baker::CanBakeInstantiation(type); }

int BakedCount() {
    return BakedInjection::BakedInjectionFunctionsCount() + BakedInjection::BakedPocoInstantiationFunctionsCount();
}

void WakeBootstrapRoot() {
    Engine::SceneObject& bootstrap = Engine::SceneObject::Create("Bootstrap");
    // Inactive while both components are added, so neither wakes early. On activation the
    // execution order decides, not the order of adding, which puts the container first.
    bootstrap.SetActive(false);
    bootstrap.AddComponent<Kestrow::DIFramework::RootDependencyContainer>();
    bootstrap.AddComponent<DI::BootstrapCompositionRoot>();
    bootstrap.SetActive(true);
}

}  // namespace

TEST_P(BakedInjectionAtStartUp, ACompositionRootBakesTheModulesTheSettingsSelectWhenItWakes) {
    WakeBootstrapRoot();

    // A string cannot be built from a null pointer, so a case that bakes nothing uses an empty
    // name, which the checks below test for.
    const std::string bakedModule = GetParam().bakedModule != nullptr ? GetParam().bakedModule : "";
    int expected = 0;
    for (const Engine::Type* type : Engine::Type::AllRegistered()) {
        if (!IsBakeable(*type)) continue;
        const bool inBakedModule = !bakedModule.empty() && type->ModuleName() == bakedModule;
        // Counts a type once, while BakedCount adds up injections and instantiations, so the two
        // agree only as long as no selected type is baked both ways.
        if (inBakedModule) ++expected;
        if (Baker::CanBakeInjection(*type)) {
            // Types outside the module are checked as well, so baking too much fails just like
            // baking too little.
            EXPECT_EQ(BakedInjection::IsInjectionBaked(*type), inBakedModule) << type->FullName();
        }
    }
    EXPECT_EQ(BakedCount(), expected);
    if (!bakedModule.empty()) {
        EXPECT_GT(expected, 0) << "the module has bakeable types";
    }
}

// A later root finds the functions the first one baked, also after they were cleared meanwhile.
TEST_P(BakedInjectionAtStartUp, EveryRootWakingFindsTheFunctionsBaked) {
    WakeBootstrapRoot();
    const int baked = BakedCount();
    // This adds a second root beside the first, and an unchanged count shows that nothing was
    // baked twice.
    WakeBootstrapRoot();
    EXPECT_EQ(BakedCount(), baked);
    // With the functions gone, the third root has to bake them again to reach the same count.
    BakedInjection::Clear();
    WakeBootstrapRoot();
    EXPECT_EQ(BakedCount(), baked);
    if (GetParam().bakedModule != nullptr) {
        EXPECT_GT(baked, 0);
    }
}

TEST(CompositionRootOrder, CompositionRootsWakeBeforeRootContainersAndResolvers) {
    const int rootOrder = Engine::TypeOf<Kestrow::DIFramework::RootDependencyContainer>().ExecutionOrder();
    // Strictly less, because an equal order would not settle which of the two wakes first.
    EXPECT_LT(Engine::TypeOf<DI::BootstrapCompositionRoot>().ExecutionOrder(), rootOrder);
    EXPECT_LT(Engine::TypeOf<DI::GameCompositionRoot>().ExecutionOrder(), rootOrder);
}

// The first two cases differ in module, and the spaces around the second pattern must not stop it
// from matching. The last two repeat the first with one flag off each, since baking needs both.
INSTANTIATE_TEST_SUITE_P(Settings, BakedInjectionAtStartUp,
                         testing::Values(BakingCase{"TheGamesModule", true, true, "^core$", "core"},
                                         BakingCase{"AnotherModule", true, true, " ^DI_tests$ ", "DI_tests"},
                                         BakingCase{"NotBakedOnBuild", true, false, "^core$", nullptr},
                                         BakingCase{"BakedDataNotUsed", false, true, "^core$", nullptr}),
                         [](const testing::TestParamInfo<BakingCase>& info) { return std::string(info.param.name); });
