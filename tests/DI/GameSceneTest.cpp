// A game scene as content authors it: a root container with the game's
// composition root, a list container for a settings asset and a children
// container for the scene's services, and a resolver over the level. The
// level's components are injected from the services before they wake; the
// level hub, itself injected by the resolver on its own object, is injected
// when the root first hands it out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DIFramework/Baking/BakedInjection.h"
#include "DIFramework/Baking/Baker.h"
#include "DIFramework/Resolver.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::Game {

// The static local is created on first use and shared by all tests in the process, which is why
// the fixture clears it before a scene is loaded.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class ShotSettings : public Engine::ConfigurationAsset {};
class Wallet : public Engine::ScriptedComponent {};

class ILevelEvents {
public:
    virtual ~ILevelEvents() = default;
};

class LevelHub : public Engine::ScriptedComponent, public ILevelEvents {
public:
    // Writes to the journal before storing the wallet, so the entry marks that injection reached
    // this object, whatever it received.
    void Construct(Wallet* received) {
        Journal().push_back("LevelHub.Construct");
        wallet = received;
    }
    // The text depends on whether the wallet is already there. Waking before injection would write
    // "LevelHub.Awake without wallet" and break the exact journal the test expects.
    void Awake() override { Journal().push_back(wallet ? "LevelHub.Awake" : "LevelHub.Awake without wallet"); }
    Engine::Ref<Wallet> wallet;
};

class Cannon : public Engine::ScriptedComponent {
public:
    // The arguments must be resolved before this body runs, so anything the hub logs while being
    // injected lands in the journal ahead of "Cannon.Construct".
    void Construct(LevelHub* receivedHub, ShotSettings* receivedSettings, Wallet* receivedWallet) {
        Journal().push_back("Cannon.Construct");
        hub = receivedHub;
        settings = receivedSettings;
        wallet = receivedWallet;
    }
    // One missing reference out of the three is enough to turn the entry into "Cannon.Awake
    // early".
    void Awake() override { Journal().push_back(hub && settings && wallet ? "Cannon.Awake" : "Cannon.Awake early"); }
    Engine::Ref<LevelHub> hub;
    Engine::Ref<ShotSettings> settings;
    Engine::Ref<Wallet> wallet;
};

class IndicatorBase : public Engine::ScriptedComponent {
public:
    void Construct(Wallet* received) {
        Journal().push_back("IndicatorBase.Construct");
        wallet = received;
    }
    Engine::Ref<Wallet> wallet;
};

// Both this class and its base have a non-virtual Construct. The derived one hides the base one
// rather than overriding it, so injection has to call both for events and wallet to be set.
class StarsIndicator : public IndicatorBase {
public:
    void Construct(ILevelEvents* received) {
        Journal().push_back("StarsIndicator.Construct");
        events = received;
    }
    void Awake() override { Journal().push_back(events && wallet ? "StarsIndicator.Awake" : "StarsIndicator.Awake early"); }
    // A plain pointer, unlike the Ref fields, since ILevelEvents does not derive from an engine
    // type.
    ILevelEvents* events = nullptr;
};

}  // namespace DITests::Game

using namespace DITests::Game;
using Kestrow::DIFramework::Resolver;
using Kestrow::DIFramework::Baking::BakedInjection;
using Kestrow::DIFramework::Baking::Baker;

// The names registered here share the prefix "DITests.Game.", which the fixture passes to the
// baker. A new test type needs the same prefix to be covered by the baked run.
ENGINE_REGISTER_TYPE(ShotSettings, "DITests.Game.ShotSettings").Base<Engine::ConfigurationAsset>();
ENGINE_REGISTER_TYPE(Wallet, "DITests.Game.Wallet").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(ILevelEvents, "DITests.Game.ILevelEvents");
// Declaring the interface is what lets the hub be supplied where StarsIndicator asks for
// ILevelEvents.
ENGINE_REGISTER_TYPE(LevelHub, "DITests.Game.LevelHub")
    .Base<Engine::ScriptedComponent>()
    .Interface<ILevelEvents>()
    .Method("Construct", &LevelHub::Construct);
ENGINE_REGISTER_TYPE(Cannon, "DITests.Game.Cannon").Base<Engine::ScriptedComponent>().Method("Construct", &Cannon::Construct);
ENGINE_REGISTER_TYPE(IndicatorBase, "DITests.Game.IndicatorBase")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &IndicatorBase::Construct);
ENGINE_REGISTER_TYPE(StarsIndicator, "DITests.Game.StarsIndicator")
    .Base<IndicatorBase>()
    .Method("Construct", &StarsIndicator::Construct);

namespace {

// Selects whether the store of baked functions is filled before the scene loads. The expectations
// are the same for both values, so the two paths must agree even on the order of calls.
enum class InjectionPath { Generic, Baked };

class GameScene : public EngineTest, public testing::WithParamInterface<InjectionPath> {
protected:
    GameScene()
        : content_(Engine::ContentDatabase::Open(
              engine(), std::filesystem::path(ELASTICA_SOURCE_DIR) / "tests" / "DI" / "fixtures" / "GameScene")) {
        // The journal and the baked functions outlive a single test, so both are reset here.
        // Baking has to follow Clear, which would otherwise throw away the new functions.
        Journal().clear();
        BakedInjection::Clear();
        if (GetParam() == InjectionPath::Baked) Baker::BakeRegisteredTypes("DITests.Game.");
    }
    // Leaves no baked functions behind for later tests in the same process.
    ~GameScene() override { BakedInjection::Clear(); }

    // The path is relative to the given root and goes down by child name: "Services/Wallet" is the
    // child Wallet of the child Services.
    template <class T>
    static T& At(const Engine::SceneObject& root, std::string_view path) {
        T* found = root.transform().Find(path)->sceneObject().GetComponent<T>();
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    Engine::ContentDatabase& content_;
};

}  // namespace

TEST_P(GameScene, EveryComponentIsInjectedFromTheServicesBeforeItWakes) {
    const std::vector<Engine::SceneObject*> roots = Engine::InstantiateAll(content_.LoadScene("scenes/Game.scene.json"));
    // Stops the test here on a wrong count, since both elements are indexed next.
    ASSERT_EQ(roots.size(), 2u);
    const Engine::SceneObject& level = *roots[0];
    const Engine::SceneObject& di = *roots[1];

    // The hub lives under the second root but is constructed first, because Cannon takes it as a
    // parameter. It appears once, although StarsIndicator asks for it too and it has a resolver of
    // its own. The derived Construct runs before the base one, and the level's components wake
    // before the hub.
    EXPECT_THAT(Journal(), testing::ElementsAre("LevelHub.Construct", "Cannon.Construct", "StarsIndicator.Construct",
                                                "IndicatorBase.Construct", "Cannon.Awake", "StarsIndicator.Awake",
                                                "LevelHub.Awake"));
    auto& hub = At<LevelHub>(di, "Services/LevelManager");
    auto& wallet = At<Wallet>(di, "Services/Wallet");
    auto& cannon = At<Cannon>(level, "Cannon");
    auto& stars = At<StarsIndicator>(level, "Hud");
    EXPECT_EQ(hub.wallet.get(), &wallet);
    EXPECT_EQ(cannon.hub.get(), &hub);
    EXPECT_EQ(cannon.settings.get(), &content_.LoadAsset("assets/ShotSettings.asset.json"));
    EXPECT_EQ(cannon.wallet.get(), &wallet);
    // The cast yields the address of the ILevelEvents part of the hub, which can differ from the
    // address of the hub itself.
    EXPECT_EQ(stars.events, static_cast<ILevelEvents*>(&hub));
    EXPECT_EQ(stars.wallet.get(), &wallet);

    // The resolvers are looked up only after one tick, by which time both are expected to have
    // removed themselves.
    Tick();
    EXPECT_EQ(level.GetComponent<Resolver>(), nullptr);
    EXPECT_EQ(hub.sceneObject().GetComponent<Resolver>(), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Paths, GameScene, testing::Values(InjectionPath::Generic, InjectionPath::Baked),
                         [](const testing::TestParamInfo<InjectionPath>& info) {
                             return info.param == InjectionPath::Generic ? std::string("Generic")
                                                                         : std::string("Baked");
                         });
