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

// Content whose packaged settings switch baked data on or off.
class BakedInjectionAtStartUp : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    BakedInjectionAtStartUp() {
        const std::filesystem::path folder = MakeTempDirectory("di-startup");
        std::filesystem::create_directories(folder / "resources");
        std::ofstream(folder / "resources" / "DiSettings.asset.json")
            << R"({"type": "Kestrow.DIFramework.DiSettings", "fields": {"_useBakedData": )"
            << (GetParam() ? "true" : "false") << "}}";
        Engine::ContentDatabase::Open(engine(), folder);
        BakedInjection::Clear();
    }
    ~BakedInjectionAtStartUp() override { BakedInjection::Clear(); }
};

bool IsGameType(const Engine::Type& type) {
    for (std::string_view prefix : {"Core.", "DI.", "Helpers."}) {
        if (type.FullName().starts_with(prefix)) return true;
    }
    return false;
}

}  // namespace

TEST_P(BakedInjectionAtStartUp, BakesTheNamedTypesOnlyWhenTheSettingsSaySo) {
    const bool useBakedData = GetParam();
    EXPECT_EQ(DI::BakeInjectionIfEnabled({"DITests.StartUp."}), useBakedData ? 1 : 0);
    EXPECT_EQ(BakedInjection::IsInjectionBaked(Engine::TypeOf<DITests::StartUp::Probe>()), useBakedData);
    EXPECT_EQ(BakedInjection::BakedInjectionFunctionsCount(), useBakedData ? 1 : 0);
}

TEST_P(BakedInjectionAtStartUp, ACompositionRootBakesTheGamesTypesWhenItWakes) {
    Engine::SceneObject& bootstrap = Engine::SceneObject::Create("Bootstrap");
    bootstrap.SetActive(false);
    bootstrap.AddComponent<Kestrow::DIFramework::RootDependencyContainer>();
    bootstrap.AddComponent<DI::BootstrapCompositionRoot>();
    bootstrap.SetActive(true);

    int expected = 0;
    for (const Engine::Type* type : Engine::Type::AllRegistered()) {
        if (!IsGameType(*type)) continue;
        if (Baker::CanBakeInjection(*type)) {
            ++expected;
            EXPECT_EQ(BakedInjection::IsInjectionBaked(*type), GetParam()) << type->FullName();
        } else if (Baker::CanBakeInstantiation(*type)) {
            ++expected;
        }
    }
    EXPECT_EQ(BakedInjection::BakedInjectionFunctionsCount() + BakedInjection::BakedPocoInstantiationFunctionsCount(),
              GetParam() ? expected : 0);
    EXPECT_FALSE(BakedInjection::IsInjectionBaked(Engine::TypeOf<DITests::StartUp::Probe>()))
        << "only the game's own types";
}

TEST(CompositionRootOrder, CompositionRootsWakeBeforeRootContainersAndResolvers) {
    const int rootOrder = Engine::TypeOf<Kestrow::DIFramework::RootDependencyContainer>().ExecutionOrder();
    EXPECT_LT(Engine::TypeOf<DI::BootstrapCompositionRoot>().ExecutionOrder(), rootOrder);
    EXPECT_LT(Engine::TypeOf<DI::GameCompositionRoot>().ExecutionOrder(), rootOrder);
}

INSTANTIATE_TEST_SUITE_P(Settings, BakedInjectionAtStartUp, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("UseBakedData") : std::string("Generic");
                         });
